#!/bin/sh
# As a user would: starts the program on a virtual X display with a document
# on the command line, adds a note from the Insert menu, names it, writes in
# it, saves with Ctrl+S and starts the program again on the saved file. A
# screenshot of each step is left in the output folder.
# Usage: xvfb_note.sh <program> <example.cnh> <output folder>
set -eu
program=$1
example=$2
out=$3
export XVFB_HELPERS="$(cd "$(dirname "$0")/../support" && pwd)/xvfb_helpers.sh"
. "$XVFB_HELPERS"
xvfb_home "$out"
cp "$example" "$work/doc.cnh"

xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    program=$1 doc=$2 out=$3
    . "$XVFB_HELPERS"
    "$program" "$doc" &
    pid=$!
    wait_for "^doc.cnh - Tamrick Cairnholder\$"
    sleep 0.5
    import -window root "$out/step-1-opened.png"
    xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
    xdotool windowfocus --sync "$wid" >/dev/null 2>&1 || true
    xdotool key alt+i
    sleep 0.5
    import -window root "$out/step-2-insert-menu.png"
    xdotool key n
    sleep 0.5
    xdotool type --delay 40 "Groceries"
    xdotool key Return
    sleep 0.5
    xdotool mousemove --window "$wid" 450 300 click 1
    xdotool type --delay 30 "Eggs and cheese"
    sleep 0.3
    import -window root "$out/step-3-note-written.png"
    xdotool key ctrl+s
    sleep 0.7
    import -window root "$out/step-4-saved.png"
    kill "$pid"; wait "$pid" 2>/dev/null || true

    "$program" "$doc" &
    pid=$!
    wait_for "^doc.cnh - Tamrick Cairnholder\$"
    sleep 0.5
    import -window root "$out/step-5-reopened.png"
    kill "$pid"; wait "$pid" 2>/dev/null || true
' sh "$program" "$work/doc.cnh" "$out"

grep -q "Groceries" "$work/doc.cnh" || { echo "the new note was not saved" >&2; exit 1; }
grep -q "Eggs and cheese" "$work/doc.cnh" || { echo "the note text was not saved" >&2; exit 1; }
echo "note added, saved and read again; screenshots in $out"
