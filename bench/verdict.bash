# Plays the script on standard input with PLAYTEST ARGUMENT... and prints 1 when all of it held, 0 when it did not. A
# crash, a bad script or a sanitizer's report is no verdict on the match: it is shown, and fails.
verdict() {
  local report status=0
  report=$("$@" 2>&1 >/dev/null) || status=$?
  if ((status > 1)) || grep -q 'SUMMARY: [[:alpha:]]*Sanitizer' <<<"$report"; then
    printf '%s\n' "$report" >&2
    echo "exit status $status: $*" >&2
    return 1
  fi
  echo $((status == 0))
}
