#!/bin/sh
# As a user would: on a virtual X display, adds a note and writes in it,
# gives the text title case with F9, inserts the date with Ctrl+D (a row
# chosen with the arrow keys; Enter alone inserts nothing), then gives the
# note a new font in red in Note Properties and saves. Screenshots of the
# three dialogs, the font dialog and the note are left in the output folder.
# Usage: xvfb_notetext.sh <program> <example.cnh> <output folder>
set -eu
export XVFB_SHARED="$(cd "$(dirname "$0")" && pwd)/xvfb_shared.sh"
. "$XVFB_SHARED"
page_home "$@"

on_display '
    refocus() {
        sleep 0.3
        focus "$1"
    }
    start_with_page n "Letter"
    xdotool mousemove --window "$main" 450 300 click 1
    xdotool type --delay 30 "dear sam, see you at 5pm"
    xdotool key ctrl+a
    sleep 0.2

    xdotool key F9
    wait_for "^Change Case\$"
    xdotool key alt+t
    sleep 0.3
    shot step-1-case-dialog
    xdotool key Return
    gone "^Change Case\$"
    refocus "$main"

    xdotool key ctrl+End Return
    xdotool key ctrl+d
    wait_for "^Insert Date & Time\$"
    xdotool key Down Down Down Down
    sleep 0.2
    xdotool key Return
    sleep 0.4
    xdotool search --name "^Insert Date & Time\$" >/dev/null || fail "Enter closed the date dialog"
    shot step-2-date-dialog
    xdotool key alt+o
    gone "^Insert Date & Time\$"
    refocus "$main"

    xdotool key alt+e
    sleep 0.4
    xdotool key p
    wait_for "^Note Properties\$"
    sleep 0.3
    shot step-3-properties
    xdotool key alt+f
    wait_for "^Font\$"
    xdotool key ctrl+a
    xdotool type --delay 20 "DejaVu Serif"
    xdotool key alt+s ctrl+a
    xdotool type "16.5"
    xdotool key alt+c
    wait_for "Colou?r"
    sleep 0.3
    focus "$wid"
    xdotool key alt+h
    xdotool key ctrl+a
    xdotool type "#ff0000"
    xdotool key Return
    refocus "$(xdotool search --name "^Font\$" | head -1)"
    sleep 0.3
    shot step-4-font-dialog
    xdotool key Return
    gone "^Font\$"
    refocus "$(xdotool search --name "^Note Properties\$" | head -1)"
    xdotool key Return
    gone "^Note Properties\$"
    refocus "$main"
    sleep 0.4
    shot step-5-note
    stop_program save
'

doc=$work/doc.cnh
cp "$doc" "$out/saved.cnh"
grep -q "Dear Sam, See You At 5pm" "$doc" || fail "the title case was not saved"
grep -A1 "Dear Sam, See You At 5pm" "$doc" | grep -Eq "^[0-9]{4}-[0-9]{2}-[0-9]{2}" || fail "the date row was not inserted"
# The note's header: the font, its size and the colour red (255).
grep -a "^DejaVu Serif" "$doc" | grep -q "16.5.*255" || fail "the new font was not saved"
echo "title case, date row and red font saved; screenshots in $out"
