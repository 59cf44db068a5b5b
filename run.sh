#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/setup.sh" release brixo
exec "$root/build/release/bin/brixo" "$@"
