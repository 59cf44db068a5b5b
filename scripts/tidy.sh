#!/usr/bin/env bash
# Runs clang-tidy over src/ and tools/, or over the files whose paths match: tidy.sh [REGEX]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh fuzz help >/dev/null
run-clang-tidy-19 -quiet -p build/fuzz -j "${JOBS:-$(nproc)}" "${1:-^$PWD/(src|tools)/}"
