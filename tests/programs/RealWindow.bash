# What the checks in a real window share. Sourced with $screen set (800x1200), it runs the check again on a virtual
# desktop of that size, starts the game there on a fresh save with its log in $work/said, and finds its $window.
[[ ${2:-} == on-screen ]] || exec xvfb-run -a -s "-screen 0 ${screen}x24" "$0" "$1" on-screen
work=$(mktemp -d)
game=
trap '[[ $game ]] && kill -9 $game 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11

await() { # TEXT [COMMAND...]: repeats the command until the game has said the text
  for _ in {1..120}; do
    grep -q "$1" "$work/said" && return
    "${@:2}"
    sleep 0.5
  done
  echo "The game never said: $1"
  tail -n 20 "$work/said"
  exit 1
}

echo 'pref cf_open_ad_showat int 0' | "$1/playtest" --data "$work/data" -
"$1/brixo" --data "$work/data" --verbose 2>"$work/said" &
game=$!
await 'LoadData:'
window=$(xdotool search --sync --name '^Brixo$' | head -n 1)
