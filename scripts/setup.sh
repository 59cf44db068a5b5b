#!/usr/bin/env bash
# Installs the packages of packages.txt that are missing, then builds: setup.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
lists=(packages.txt)
[[ $preset == fuzz ]] && lists+=(packages-checks.txt)

missing=()
for package in $(grep -hv '^#' "${lists[@]}"); do
  [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing ${missing[*]}"
  as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "${JOBS:-$(nproc)}" --target "${@:-all}"
