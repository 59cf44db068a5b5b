#!/usr/bin/env bash
# A newcomer lives through the first minute of survival at least eight times in ten. A minute is dear to play, so each
# seed comes in by one of the ways, in turn; a way far below the bar fails too. A sanitized build plays each way on one
# seed only, to find memory faults on these paths: it does not judge the bar, which the release build holds.
set -euo pipefail
seeds=100
if [[ ${SANITIZED:-} ]]; then seeds=4; fi
result=$("$(dirname "$0")/../../bench/newcomer.sh" --across "$1/playtest" minute $seeds)
echo "$result"
[[ ${SANITIZED:-} ]] || awk 'NR > 1 { lived += $2; played += $3; if ($2 < 0.7 * $3) failed = 1 }
     END { exit failed || lived < 0.8 * played }' <<<"$result"
