#!/usr/bin/env bash
# Plays NAME.play and then its restarts NAME.2.play, NAME.3.play... on one data folder: run.sh PLAYTEST NAME
# A folder NAME.content is laid over the content, and a first line "# with ARGUMENTS" adds arguments.
set -euo pipefail
shopt -s nullglob
playtest=$(realpath "$1")
name=$(realpath "$2")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

for script in "$name.play" "$name".[2-9].play; do
  read -ra arguments <<<"$(sed -n '1s/^# with //p' "$script")"
  [[ -d $name.content ]] && arguments+=(--content "$name.content")
  "$playtest" --data data --trace trace.txt "${arguments[@]}" "$script" || {
    echo "$script failed. The end of its trace:"
    tail -n 40 trace.txt
    exit 1
  }
done
