# What the checks that mount folders share. Sourced, it skips the check where nobody may mount, and makes $work, in
# which the check mounts what it needs; at the end each folder of $work is unmounted, and $work removed.
if ((EUID != 0)) || ! unshare --mount true 2>/dev/null; then
  echo "skipped: mounting folders needs root"
  exit 77
fi
work=$(mktemp -d)
trap 'for folder in "$work"/*/; do umount -q "$folder" 2>/dev/null || true; done; rm -rf "$work"' EXIT
