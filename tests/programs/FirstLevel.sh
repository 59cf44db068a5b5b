#!/usr/bin/env bash
# Whatever the seed, a competent player wins the first campaign level and one who stands still does not; a newcomer
# wins it nine times in ten by every way into it. A sanitized build plays every way on two seeds only, to find memory
# faults on these paths: it does not judge the newcomer, whose bar the release build holds on a hundred seeds.
set -euo pipefail
bench=$(dirname "$0")/../../bench
seeds=20 newcomers=100
if [[ ${SANITIZED:-} ]]; then seeds=2 newcomers=2; fi
result=$("$bench/campaign.sh" "$1/playtest" $seeds 1)
echo "$result"
[[ $result =~ $'\n'1\ $seeds\ [0-9]+\ 0$ ]]
result=$("$bench/newcomer.sh" "$1/playtest" level $newcomers)
echo "$result"
[[ ${SANITIZED:-} ]] || awk 'NR > 1 && $2 < 0.9 * $3 { failed = 1 } END { exit failed }' <<<"$result"
