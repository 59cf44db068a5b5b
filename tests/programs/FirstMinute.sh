#!/usr/bin/env bash
# A newcomer lives through the first minute of survival at least eight times in ten.
set -euo pipefail
result=$("$(dirname "$0")/../../bench/first-minute.sh" "$1/playtest" 10)
echo "$result"
[[ $result =~ $'\n'[0-9]+\ ([0-9]+)$ ]] && ((BASH_REMATCH[1] >= 8))
