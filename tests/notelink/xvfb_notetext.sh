#!/bin/sh
# As a user would: on a virtual X display, adds a note and writes in it,
# gives the text title case with F9, inserts the date with Ctrl+D (a row
# chosen with the arrow keys; Enter alone inserts nothing), then gives the
# note a new font in red in Note Properties and saves. Screenshots of the
# three dialogs, the font dialog and the note are left in the output folder.
# Usage: xvfb_notetext.sh <program> <example.cnh> <output folder>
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
    gone() {
        i=0
        while [ $i -lt 50 ]; do
            xdotool search --name "$1" >/dev/null 2>&1 || return 0
            sleep 0.1
            i=$((i + 1))
        done
        echo "window \"$1\" still open" >&2
        return 1
    }
    # With no window manager the focus does not come back by itself.
    refocus() {
        sleep 0.3
        xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true
    }
    "$program" "$doc" &
    pid=$!
    wait_for "^doc.cnh - Tamrick Cairnholder\$"
    main=$wid
    sleep 0.5
    xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
    xdotool windowfocus --sync "$main" >/dev/null 2>&1 || true
    xdotool key alt+i
    sleep 0.4
    xdotool key n
    sleep 0.5
    xdotool type --delay 40 "Letter"
    xdotool key Return
    sleep 0.5
    xdotool mousemove --window "$main" 450 300 click 1
    xdotool type --delay 30 "dear sam, see you at 5pm"
    xdotool key ctrl+a
    sleep 0.2

    xdotool key F9
    wait_for "^Change Case\$"
    xdotool key alt+t
    sleep 0.3
    import -window root "$out/step-1-case-dialog.png"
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
    xdotool search --name "^Insert Date & Time\$" >/dev/null || { echo "Enter closed the date dialog" >&2; exit 1; }
    import -window root "$out/step-2-date-dialog.png"
    xdotool key alt+o
    gone "^Insert Date & Time\$"
    refocus "$main"

    xdotool key alt+e
    sleep 0.4
    xdotool key p
    wait_for "^Note Properties\$"
    sleep 0.3
    import -window root "$out/step-3-properties.png"
    xdotool key alt+f
    wait_for "^Font\$"
    xdotool key ctrl+a
    xdotool type --delay 20 "DejaVu Serif"
    xdotool key alt+s ctrl+a
    xdotool type "16.5"
    xdotool key alt+c
    wait_for "Colou?r"
    sleep 0.3
    xdotool windowfocus --sync "$wid" >/dev/null 2>&1 || true
    xdotool key alt+h
    xdotool key ctrl+a
    xdotool type "#ff0000"
    xdotool key Return
    refocus "$(xdotool search --name "^Font\$" | head -1)"
    sleep 0.3
    import -window root "$out/step-4-font-dialog.png"
    xdotool key Return
    gone "^Font\$"
    refocus "$(xdotool search --name "^Note Properties\$" | head -1)"
    xdotool key Return
    gone "^Note Properties\$"
    refocus "$main"
    sleep 0.4
    import -window root "$out/step-5-note.png"
    xdotool key ctrl+s
    sleep 0.7
    kill "$pid"; wait "$pid" 2>/dev/null || true
' sh "$program" "$work/doc.cnh" "$out"

cp "$work/doc.cnh" "$out/saved.cnh"
grep -q "Dear Sam, See You At 5pm" "$work/doc.cnh" || { echo "the title case was not saved" >&2; exit 1; }
grep -A1 "Dear Sam, See You At 5pm" "$work/doc.cnh" | grep -Eq "^[0-9]{4}-[0-9]{2}-[0-9]{2}" \
    || { echo "the date row was not inserted" >&2; exit 1; }
# The note's header: the font, its size and the colour red (255).
grep -a "^DejaVu Serif" "$work/doc.cnh" | grep -q "16.5.*255" || { echo "the new font was not saved" >&2; exit 1; }
echo "title case, date row and red font saved; screenshots in $out"
