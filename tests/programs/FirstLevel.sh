#!/usr/bin/env bash
# Whatever the seed, a competent player wins the first campaign level and one who stands still does not; a newcomer
# wins it nine times in ten by every way into it.
set -euo pipefail
bench=$(dirname "$0")/../../bench
result=$("$bench/campaign.sh" "$1/playtest" 20 1)
echo "$result"
[[ $result =~ $'\n'1\ 20\ [0-9]+\ 0$ ]]
result=$("$bench/newcomer.sh" "$1/playtest" level 100)
echo "$result"
awk 'NR > 1 && $2 < 0.9 * $3 { failed = 1 } END { exit failed }' <<<"$result"
