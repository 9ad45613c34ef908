#!/bin/sh
# As a user would, on a virtual X display: a new note's text in title case
# with F9, a date row chosen with the arrow keys and Ctrl+D (Enter alone
# inserts nothing), a new font in red from Note Properties, saved.
# Screenshots of the dialogs and the note are left in the output folder.
# Usage: xvfb_notetext.sh <program> <example.cnh> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"

on_display <<'STEPS'
# Waits for the dialog titled $1 to close, then focuses the window titled $2.
closed() { gone "$1"; window "$2"; }
open_doc
add_page n Letter
click "$main" 450 300
typed "dear sam, see you at 5pm"
keys ctrl+a
keys F9
window "Change Case"
keys alt+t
shot step-1-case-dialog
xdotool key Return
closed "Change Case" "doc.cnh - Tamrick Cairnholder"

xdotool key ctrl+End Return ctrl+d
window "Insert Date & Time"
keys Down Down Down Down
keys Return
xdotool search --onlyvisible --name "^Insert Date & Time\$" >/dev/null || fail "Enter closed the date dialog"
shot step-2-date-dialog
xdotool key alt+o
closed "Insert Date & Time" "doc.cnh - Tamrick Cairnholder"

keys alt+e
keys p
window "Note Properties"
shot step-3-properties
xdotool key alt+f
window Font
xdotool key ctrl+a
typed "DejaVu Serif"
xdotool key alt+s ctrl+a
typed 16.5
xdotool key alt+c
window ".*Colou?r.*"
xdotool key alt+h ctrl+a
typed "#ff0000"
xdotool key Return
closed ".*Colou?r.*" Font
shot step-4-font-dialog
xdotool key Return
closed Font "Note Properties"
xdotool key Return
closed "Note Properties" "doc.cnh - Tamrick Cairnholder"
shot step-5-note
stop_program save
STEPS

cp "$doc" "$out/saved.cnh"
grep -q "Dear Sam, See You At 5pm" "$doc" || fail "the title case was not saved"
grep -A1 "Dear Sam, See You At 5pm" "$doc" | grep -Eq "^[0-9]{4}-[0-9]{2}-[0-9]{2}" || fail "the date row was not inserted"
# The note's header: the font, its size and the colour red (255).
grep -a "^DejaVu Serif" "$doc" | grep -q "16.5.*255" || fail "the new font was not saved"
echo "title case, date row and red font saved; screenshots in $out"
