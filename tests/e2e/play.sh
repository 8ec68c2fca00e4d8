#!/usr/bin/env bash
# Plays a small quiz with the real program in a real X server, started on
# the quiz folder given as its argument: chooses a
# language, begins, answers and goes on to the end with mouse clicks at the
# designed places, and checks screenshots at chosen pixels.
# Usage: play.sh PATH-TO-PELNORA (run under xvfb.sh by CTest).
set -euo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
sample="$here/../../sample/ris"
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
convert=/usr/bin/convert

fail() { echo "FAIL: $*" >&2; exit 1; }

# Question 1 carries the right answer on every button, so any press is right;
# question 2 has one right answer among three wrong ones.
mkdir -p "$work/ris"
cp "$sample/owl.jpg" "$sample/fox.jpg" "$work/ris/"
printf '2\r\nowl\r\nOwl\r\nOwl\r\nOwl\r\nOwl\r\nfox\r\nFox\r\nDog\r\nDog\r\nDog\r\n' > "$work/ris/ven.ani"
cp "$work/ris/ven.ani" "$work/ris/vru.ani"

shot() { import -window root "$work/shot.png"; }

# The colour of one pixel of the last shot, as "r,g,b", in window coordinates.
pixel() {
    "$convert" "$work/shot.png" -crop "1x1+$((wx + $1))+$((wy + $2))" -depth 8 txt:- |
        sed -n 2p | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# How many pixels of about one colour lie in a window rectangle of the last
# shot; the fuzz takes in the cores of smoothed letters.
count() {  # x y w h colour
    "$convert" "$work/shot.png" -crop "$3x$4+$((wx + $1))+$((wy + $2))" +repage -fuzz 20% \
        -fill black +opaque "$5" -fill white -opaque "$5" -format '%[fx:round(mean*w*h)]' info:
}

# How many dark pixels, as of text, lie inside an answer button's face.
dark_in_button() {  # y of the button
    "$convert" "$work/shot.png" -crop "220x18+$((wx + 269))+$((wy + $1 + 6))" +repage \
        -colorspace Gray -threshold 45% -negate -format '%[fx:round(mean*w*h)]' info:
}

near() {  # "r,g,b" "r,g,b" tolerance
    local IFS=,
    read -r a1 a2 a3 <<< "$1"
    read -r b1 b2 b3 <<< "$2"
    (( ${a1#-} - b1 <= $3 && b1 - a1 <= $3 && a2 - b2 <= $3 && b2 - a2 <= $3 && a3 - b3 <= $3 && b3 - a3 <= $3 ))
}

click() { xdotool mousemove "$((wx + $1))" "$((wy + $2))" click 1; }

# Takes shots until the condition holds, for up to five seconds.
until_shown() {
    for _ in $(seq 1 100); do
        shot
        if "$@"; then return 0; fi
        sleep 0.05
    done
    return 1
}

# The box is disabled at once, so its check mark is drawn grey.
english_checked() { [ "$(count 459 238 14 17 'rgb(174,174,174)')" -gt 3 ]; }
picture_shown() { near "$(pixel 20 40)" "246,243,228" 12 && [ "$(count 13 2 483 25 'rgb(255,255,255)')" -gt 20 ]; }
lime_on_first() { [ "$(count 262 81 234 30 'rgb(0,255,0)')" -gt 10 ]; }
judged_second() {
    [ "$(count 262 81 234 30 'rgb(0,255,0)')" -gt 10 ] ||
        { [ "$(count 262 81 234 30 'rgb(255,0,0)')" -gt 10 ] && [ "$(count 262 118 234 104 'rgb(0,128,0)')" -gt 10 ]; }
}
mark_shown() { [ "$(count 14 30 232 232 'rgb(255,0,0)')" -gt 1500 ] && near "$(pixel 20 40)" "230,230,230" 0; }
# The mark's digit: a "2" has its upper curve where a "5" has nothing.
mark_digit() { [ "$(count 153 109 14 30 'rgb(255,0,0)')" -gt 60 ] && echo 2 || echo 5; }

# Settings of its own: a read-aloud remembered by the user would change the end.
export XDG_CONFIG_HOME="$work/config"

# Started elsewhere, on the quiz's ris folder: the program finds its quiz there.
cd /
"$program" "$work/ris" &
pid=$!

# Watch the first frames: the design caption of the answer buttons never shows.
wid=""
for _ in $(seq 1 100); do
    wid=$(xdotool search --name '^Pelnora 1\.0$' 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && break
    sleep 0.05
done
[ -n "$wid" ] || fail "the window did not appear"
eval "$(xdotool getwindowgeometry --shell "$wid")"
wx=$X wy=$Y
[ "$WIDTH" = 510 ] && [ "$HEIGHT" = 268 ] || fail "window is ${WIDTH}x${HEIGHT}, not 510x268"
# A slow start (a sanitizer build) maps the window before its first paint: black.
painted() { ! near "$(pixel 3 3)" "0,0,0" 10; }
until_shown painted || fail "the window was never painted"
for _ in $(seq 1 15); do
    shot
    for y in 81 118 155 192; do
        [ "$(dark_in_button $y)" = 0 ] || fail "text showed on an answer button before the quiz began"
    done
done
xdotool windowfocus --sync "$wid" 2>/dev/null || true
title_pixel=$(pixel 20 40)   # the title picture

click 470 246        # English
until_shown english_checked || fail "the English box did not take its check mark"
click 377 248        # Begin
until_shown picture_shown || fail "the question picture and status are not shown (saw $(pixel 20 40))"

click 379 96         # any answer of question 1 is right
until_shown lime_on_first || fail "the right answer did not turn lime"

click 377 248        # Next
until_shown picture_shown || fail "the second question is not shown"
click 379 96         # answer 1 of question 2: right (lime) or wrong (red, and the right one green)
until_shown judged_second || fail "the second answer was not marked (lime, or red and green)"
# One of two right gives round(4 * 1 / 2) = 2; both right give 5.
if lime_on_first; then mark=5; else mark=2; fi

click 377 248        # Next: the end
until_shown mark_shown || fail "the big mark is not shown where the picture was"
[ "$(mark_digit)" = "$mark" ] || fail "the mark reads $(mark_digit), not $mark"
echo "played to the end: mark $mark"

# The end is the end: a click where Next was, on an answer, Enter and Space
# change nothing (no read-aloud, no screen reader here).
click 377 248
click 379 96
xdotool key Return space
sleep 0.5
until_shown mark_shown || fail "a press after the end took the mark away"
[ "$(mark_digit)" = "$mark" ] || fail "after presses at the end the mark reads $(mark_digit), not $mark"
# Next is still there, greyed: its caption drawn in grey, nothing black.
[ "$(count 305 233 145 30 'rgb(128,128,128)')" -gt 20 ] || fail "the greyed Next is not drawn at the end"
echo "presses after the end changed nothing"

# F5 plays the same quiz again from its first question.
xdotool key F5
until_shown picture_shown || fail "F5 did not show the first question again"
[ "$(count 262 30 17 17 'rgb(255,255,255)')" -gt 3 ] || fail "the wrong-answer counter is not shown after F5"

# F5 when the quiz has gone away: the box, then the start of a quiz, not the
# last game: the title picture, blank answers, Begin to try again.
mv "$work/ris/vru.ani" "$work/vru.ani"
xdotool key F5
box=""
for _ in $(seq 1 100); do
    box=$(xdotool search --name '^Tivoral 1\.0$' 2>/dev/null | head -n 1 || true)
    [ -n "$box" ] && break
    sleep 0.05
done
[ -n "$box" ] || fail "F5 with the question file gone told nothing"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
title_back() { near "$(pixel 20 40)" "$title_pixel" 12; }
until_shown title_back || fail "after a failed F5 the picture is $(pixel 20 40), not the title picture ($title_pixel)"
for y in 81 118 155 192; do
    [ "$(dark_in_button $y)" = 0 ] || fail "after a failed F5 an answer button still shows a caption"
done
mv "$work/vru.ani" "$work/ris/vru.ani"
click 377 248        # Begin, again
until_shown picture_shown || fail "Begin after a failed F5 did not show the first question"
echo "a failed F5 showed the start: the title picture, blank answers; Begin then began"

# F11: the whole window on the screen, drawn larger; a click lands where drawn.
xdotool key F11
filled() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    [ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ]
}
until_shown filled || fail "F11 did not fill the screen (${WIDTH}x${HEIGHT})"
# 1024 / 510 is the largest factor that fits; the layout is centred.
zoom_x() { awk -v x="$1" 'BEGIN { z = 1024 / 510; print int(x * z + 0.5) }'; }
zoom_y() { awk -v y="$1" 'BEGIN { z = 1024 / 510; print int((768 - 268 * z) / 2 + y * z + 0.5) }'; }
wx=0 wy=0
xdotool mousemove "$(zoom_x 379)" "$(zoom_y 96)" click 1   # answer button 1, drawn larger
big_lime() { [ "$(count "$(zoom_x 262)" "$(zoom_y 81)" 470 60 'rgb(0,255,0)')" -gt 40 ] ||
             [ "$(count "$(zoom_x 262)" "$(zoom_y 81)" 470 60 'rgb(255,0,0)')" -gt 40 ]; }
until_shown big_lime || fail "a click on the larger answer button was not judged"
xdotool key Escape
normal() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    [ "$WIDTH" = 510 ] && [ "$HEIGHT" = 268 ]
}
until_shown normal || fail "Escape did not bring back the 510 x 268 window"
echo "played again with F5, answered full screen, back with Escape"
echo "1 passed, 0 failed"
