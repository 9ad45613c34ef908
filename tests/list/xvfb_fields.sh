#!/bin/sh
# As a user would: opens a document with a list of three fields (Title,
# Pages, Read) and two entries; in Fields moves Read to the top, adds
# "Colour" (Text, allowed strings red and blue; red typed again is refused
# with No) and "When" (Date, Auto Date), deletes Title after its question,
# presses OK and saves. The saved columns and every entry's cells must have
# followed their fields. Screenshots of each window are kept.
# Usage: xvfb_fields.sh <program> <output folder>
set -eu
program=$1
out=$2
export XVFB_HELPERS="$(cd "$(dirname "$0")/../support" && pwd)/xvfb_helpers.sh"
. "$XVFB_HELPERS"
xvfb_home "$out"

{
    books_list_start 3 2
    printf 'Title%sText,,0,0,0%s%s2250%s\n' "$s" "$p" "$s" "$s"
    printf 'Pages%sNumber,,0,0,0%s%s1500%s\n' "$s" "$p" "$s" "$s"
    printf 'Read%sYes / No,,0,1,0%s%s1200%s\n' "$s" "$p" "$s" "$s"
    printf 'Alpha%s\n120%s\nYes%s\n' "$s" "$s" "$s"
    printf 'Beta%s\n45%s\nNo%s\n' "$s" "$s" "$s"
    printf '‡end of package‡\n'
} > "$work/doc.cnh"

xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    program=$1 doc=$2 out=$3
    "$program" "$doc" &
    pid=$!
    # The id of the window with this exact title, once it is shown.
    window() {
        i=0
        until w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1) && [ -n "$w" ]; do
            i=$((i + 1)); [ $i -lt 100 ] || { echo "no window $1" >&2; kill "$pid"; exit 1; }
            sleep 0.1
        done
        sleep 0.2
        xdotool windowfocus "$w" >/dev/null 2>&1 || true
        echo "$w"
    }
    # A click at a point of a window.
    click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.2; }
    shot() { import -window root "$out/fields-$1.png"; }
    wid=$(window "doc.cnh - Tamrick Cairnholder")
    xdotool windowmove --sync "$wid" 0 0 windowsize --sync "$wid" 900 600 >/dev/null 2>&1 || true
    sleep 0.3
    click "$wid" 40 80
    xdotool key Home Down
    sleep 0.3
    click "$wid" 297 89
    fields=$(window Fields)
    click "$fields" 30 135
    click "$fields" 109 60
    click "$fields" 109 60
    shot 2-fields-moved
    xdotool key Insert
    props=$(window "Field Properties")
    xdotool type --delay 10 Colour
    click "$props" 307 87
    editor=$(window Constraint)
    for text in red blue red; do
        xdotool key Insert
        window "Add Constraint" >/dev/null
        xdotool type --delay 10 "$text"
        xdotool key Return
        sleep 0.2
    done
    window "Tamrick Cairnholder" >/dev/null
    shot 4-duplicate-question
    xdotool key alt+n
    sleep 0.2
    shot 5-constraint
    xdotool windowfocus "$editor" >/dev/null 2>&1 || true
    xdotool key Return
    sleep 0.2
    xdotool windowfocus "$props" >/dev/null 2>&1 || true
    xdotool key Return
    sleep 0.2
    xdotool windowfocus "$fields" >/dev/null 2>&1 || true
    xdotool key Insert
    props=$(window "Field Properties")
    xdotool type --delay 10 When
    xdotool key Tab d Tab space
    sleep 0.3
    xdotool key Return
    sleep 0.2
    # The second row, Title, holds data: its type is locked.
    click "$fields" 30 121
    click "$fields" 77 60
    window "Field Properties" >/dev/null
    shot 7-properties-locked
    xdotool key Escape
    sleep 0.2
    click "$fields" 30 121
    xdotool key Delete
    window "Delete a field" >/dev/null
    shot 8-delete-question
    xdotool key alt+y
    sleep 0.2
    shot 9-fields-done
    xdotool windowfocus "$fields" >/dev/null 2>&1 || true
    xdotool key alt+o
    sleep 0.3
    xdotool windowfocus "$wid" >/dev/null 2>&1 || true
    xdotool key ctrl+s
    sleep 1
    kill "$pid"; wait "$pid" 2>/dev/null || true
' sh "$program" "$work/doc.cnh" "$out"
cp "$work/doc.cnh" "$out/saved.cnh"
# The columns in their new order, then each entry's cells with its fields.
expected=$(printf '%s\n' \
    "4${s}2${s}" \
    "Read${s}Yes / No,,0,1,0${p}${s}1440${s}" \
    "Pages${s}Number,,0,0,0${p}${s}1440${s}" \
    "Colour${s}Text,,0,0,0${p}red${p}blue${s}1440${s}" \
    "When${s}Date,,0,0,1${p}${s}1440${s}" \
    "Yes${s}" "120${s}" "${s}" "${s}" \
    "No${s}" "45${s}" "${s}" "${s}")
actual=$(sed -n '5,17p' "$work/doc.cnh")
[ "$actual" = "$expected" ] || {
    echo "the saved list is not as its fields were left:" >&2; printf '%s\n' "$actual" >&2; exit 1; }
if grep -q 'cannot change' "$work/doc.cnh"; then
    echo "a saved definition holds the lock marker" >&2; exit 1
fi
echo "fields moved, added and deleted, entries followed; screenshots in $out"
