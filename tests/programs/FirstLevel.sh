#!/usr/bin/env bash
# Whatever the seed, a competent player wins the first campaign level and one who stands still does not; a newcomer
# wins it nine times in ten.
set -euo pipefail
result=$("$(dirname "$0")/../../bench/campaign.sh" "$1/playtest" 20 1)
echo "$result"
[[ $result =~ $'\n'1\ 20\ ([0-9]+)\ 0$ ]] && ((BASH_REMATCH[1] >= 18))
