#!/usr/bin/env bash
# Builds the fuzz targets and gives each so many inputs: fuzz.sh [RUNS [TARGET...]]
# SEED varies the inputs. The input of a finding is left in build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} == --one ]]; then
  corpus=$(mktemp -d)
  trap 'rm -rf "$corpus" "$corpus.log"' EXIT
  count=0
  while read -r name input; do
    [[ $name == "$3" ]] && printf '%b' "$input" >"$corpus/$((count++))"
  done <bench/fuzz/seeds.txt
  # The app's data goes to memory: some of its steps wait for the disk.
  data=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
  status=0
  TMPDIR=$data build/fuzz/bin/fuzz --target="$3" -runs="$2" -seed="${SEED:-1}" -max_len=1024 -timeout=20 -detect_leaks=0 \
    -artifact_prefix="build/fuzz/findings/$3-" "$corpus" >"$corpus.log" 2>&1 || status=$?
  rm -rf "$data"
  ((status == 0)) && echo "$3: $(grep '^Done' "$corpus.log")" || { echo "$3 failed:"; grep -v '^#[0-9]' "$corpus.log" | tail -n 60; exit 1; }
  exit
fi

scripts/setup.sh fuzz fuzz
mkdir -p build/fuzz/findings
targets=("${@:2}")
((${#targets[@]})) || mapfile -t targets < <(build/fuzz/bin/fuzz)
printf '%s\n' "${targets[@]}" | xargs -P "${JOBS:-$(nproc)}" -n 1 bench/fuzz.sh --one "${1:-1000000}"
