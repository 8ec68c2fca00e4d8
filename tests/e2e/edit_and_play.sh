#!/usr/bin/env bash
# Makes a three-question quiz in the real editor by keyboard and mouse (the
# pictures chosen in its file dialog, the English answers typed, Russian
# filled from them, saved), checks it with pelnora-check and plays it in
# pelnora to the mark. Usage: edit_and_play.sh EDITOR GAME CHECKER (under xvfb.sh).
set -euo pipefail
editor=$(realpath "$1")
game=$(realpath "$2")
checker=$(realpath "$3")
work=$(mktemp -d)
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME" "$work/quiz" "$work/photos"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for colour in red green blue; do
  convert -size 640x480 "xc:$colour" "$work/photos/$colour.png"
done

window_of() {  # name pattern
  for _ in $(seq 1 100); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

"$editor" "$work/quiz" 2>/dev/null &
wid=$(window_of "Pelnora Quiz Editor") || fail "the editor did not appear"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
sleep 0.5

# Ctrl+I: the file dialog; the folder, then the three files by name.
xdotool key --window "$wid" ctrl+i
dialog=$(window_of "Add pictures") || fail "the file dialog did not open"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
sleep 0.5
xdotool type --delay 5 "$work/photos/"
xdotool key Return
sleep 0.5
xdotool type --delay 5 '"red.png" "green.png" "blue.png"'
xdotool key Return
sleep 2

eval "$(xdotool getwindowgeometry --shell "$wid")"
ex=$X ey=$Y
# The questions, top first in the list on the left; the English right
# answer field is the first text field: Tab walks down the English column.
answers=("Red Fox Cat Dog" "Green Owl Cow Hen" "Blue Pig Rat Bee")
for i in 0 1 2; do
  xdotool mousemove $((ex + 120)) $((ey + 110 + i * 66)) click 1
  sleep 0.3
  # Focus the first answer field by clicking it.
  xdotool mousemove $((ex + 673)) $((ey + 342)) click 1
  sleep 0.2
  read -r -a words <<< "${answers[$i]}"
  for word in "${words[@]}"; do
    xdotool key ctrl+a
    xdotool type --delay 5 "$word"
    xdotool key Tab
  done
done
# Fill Russian from English, then save.
xdotool mousemove $((ex + 770)) $((ey + 454)) click 1
sleep 0.3
xdotool key --window "$wid" ctrl+s
for _ in $(seq 1 50); do [ -f "$work/quiz/ris/vru.ani" ] && break; sleep 0.1; done
[ -f "$work/quiz/ris/ven.ani" ] || fail "nothing was saved"
grep -q "^Red" "$work/quiz/ris/ven.ani" || fail "the answers were not saved: $(cat "$work/quiz/ris/ven.ani")"
report=$("$checker" "$work/quiz") || fail "the checker found faults: $report"
echo "made and saved: $(head -n 1 "$work/quiz/ris/ven.ani" | tr -d '\r') questions; the checker says: $report"

# Played in the game to the mark: English, Begin, then the first button and Next.
"$game" "$work/quiz" 2>/dev/null &
gid=$(window_of '^Pelnora 1\.0$') || fail "the game did not appear"
eval "$(xdotool getwindowgeometry --shell "$gid")"
gx=$X gy=$Y
click() { xdotool mousemove $((gx + $1)) $((gy + $2)) click 1; sleep 0.3; }
click 470 246   # EN
click 377 248   # Begin
for _ in 1 2 3; do
  click 379 96  # answer button 1
  click 377 248 # Next
done
import -window root "$work/end.png"
red=$(convert "$work/end.png" -crop "232x232+$((gx + 14))+$((gy + 30))" +repage -fuzz 20% \
      -fill black +opaque 'rgb(255,0,0)' -fill white -opaque 'rgb(255,0,0)' -format '%[fx:round(mean*w*h)]' info:)
[ "$red" -gt 1500 ] || fail "the mark is not shown at the end ($red red pixels)"
echo "played to the mark"
echo "1 passed, 0 failed"
