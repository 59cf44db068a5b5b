#!/usr/bin/env bash
# Builds everything and runs all tests: test.sh [release|dev|asan|tsan] [ctest arguments]
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1:--} != -* ]]; then
  preset=$1
  shift
fi
scripts/setup.sh "$preset"
ctest --preset "$preset" --parallel "${JOBS:-$(nproc)}" "$@"
