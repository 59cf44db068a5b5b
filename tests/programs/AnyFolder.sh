#!/usr/bin/env bash
# The presets' sanitizer options hold in a checkout whose path has spaces: a sanitized program that ctest runs there
# with them starts, reads the suppressions and ends without an error.
set -euo pipefail
[[ ${SANITIZED:-} == 1 ]] || exit 77 # only a sanitized program reads the options
playtest=$1/playtest
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copy="$work/a checkout's folder"
mkdir -p "$copy/tests"
cp "$root/CMakePresets.json" "$copy"
cp "$root"/tests/*.supp "$copy/tests"
printf '# a run that only starts and ends\n' >"$copy/nothing.play"
cat >"$copy/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(options NONE)
enable_testing()
add_test(NAME options COMMAND [[$playtest]] [[$copy/nothing.play]])
CMAKE
cd "$copy"
preset=$(basename "$(dirname "$1")") # the build's own: build/PRESET/bin
cmake --preset "$preset" --no-warn-unused-cli >/dev/null
ctest --preset "$preset" --output-on-failure
