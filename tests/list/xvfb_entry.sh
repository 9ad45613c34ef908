#!/bin/sh
# As a user would, with en_US conventions: on a list of six typed fields,
# adds an entry through the toolbar's New (typing 1..5a into the Number
# box, 12/25/2026 into the Date box and first a bad address), a second
# with the Insert key and a date picked in the calendar, then modifies the
# first by a double-click and saves. Screenshots of each dialog and of the
# page; the saved cells are checked.
# Usage: xvfb_entry.sh <program> <output folder>
set -eu
program=$1
out=$2
export XVFB_HELPERS="$(cd "$(dirname "$0")/../support" && pwd)/xvfb_helpers.sh"
. "$XVFB_HELPERS"
xvfb_home "$out"
mkdir -p "$work/shelf"
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8

{
    books_list_start 6 0
    printf 'Kind%sText,,0,0,0%sNovel%sPoem%s1200%s\n' "$s" "$p" "$p" "$s" "$s"
    printf 'Pages%sNumber,,0,0,0%s%s1000%s\n' "$s" "$p" "$s" "$s"
    printf 'Bought%sDate,,0,0,0%s%s1200%s\n' "$s" "$p" "$s" "$s"
    printf 'Read%sYes / No,,0,0,0%s%s800%s\n' "$s" "$p" "$s" "$s"
    printf 'Mail%sEmail Address,,0,0,0%s%s1500%s\n' "$s" "$p" "$s" "$s"
    printf 'Shelf%sFolder Path,,0,0,0%s%s1500%s\n' "$s" "$p" "$s" "$s"
    printf '‡end of package‡\n'
} > "$work/doc.cnh"

xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    program=$1 doc=$2 out=$3
    "$program" "$doc" &
    pid=$!
    # The window of this caption, once shown (for up to ten seconds).
    named() {
        i=0
        until w=$(xdotool search --name "^$1\$" 2>/dev/null | head -1) && [ -n "$w" ]; do
            i=$((i + 1)); [ $i -lt 100 ] || { echo "no window $1" >&2; exit 1; }
            sleep 0.1
        done
        sleep 0.3
        echo "$w"
    }
    wid=$(named "doc.cnh - Tamrick Cairnholder") || exit 1
    xdotool windowmove --sync "$wid" 0 0 windowsize --sync "$wid" 900 600 >/dev/null 2>&1 || true
    xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
    sleep 0.3
    xdotool mousemove --window "$wid" 40 80 click 1
    xdotool key Home Down
    sleep 0.3
    import -window root "$out/entry-0-page.png"
    # The entry dialog, one at a time, found by its caption and focused.
    dialog() {
        w=$(named "$1") || exit 1
        xdotool windowfocus --sync "$w" >/dev/null 2>&1 || true
        echo "$w"
    }
    # Row r of the editor: its box at 100 + x, 19 r + 29.
    row() { xdotool mousemove --window "$d" $((100 + ${2:-0})) $((19 * $1 + 29)) click 1; sleep 0.1; }
    xdotool mousemove --window "$wid" 240 89 click 1
    d=$(dialog "Add a new list entry") || exit 1
    row 1; xdotool key ctrl+a type "1..5a"
    row 2; xdotool type "12/25/2026"
    row 3 83
    row 4; xdotool type "bad"
    row 1
    sleep 0.3
    import -window root "$out/entry-1-bad-address.png"
    xdotool key Return
    sleep 0.4
    xdotool windowfocus --sync "$d" >/dev/null 2>&1 || true
    xdotool key ctrl+a type "ann@example.org"
    row 5; xdotool type "/tmp/shelf"
    sleep 0.3
    import -window root "$out/entry-2-added.png"
    xdotool key Return
    sleep 0.3
    # The second through the Insert key in the list, with the calendar.
    xdotool windowfocus --sync "$wid" >/dev/null 2>&1 || true
    xdotool mousemove --window "$wid" 300 200 click 1
    xdotool key Insert
    d=$(dialog "Add a new list entry") || exit 1
    row 0; xdotool key ctrl+a type "Poem"
    row 1; xdotool key ctrl+a type "7"
    row 2 164
    sleep 0.3
    import -window root "$out/entry-3-calendar.png"
    # a day in the third week of the month shown
    xdotool mousemove --window "$d" 150 $((19 * 3 + 29 + 90)) click 1
    sleep 0.4
    import -window root "$out/entry-4-picked.png"
    xdotool windowfocus --sync "$d" >/dev/null 2>&1 || true
    xdotool key Return
    sleep 0.3
    xdotool windowfocus --sync "$wid" >/dev/null 2>&1 || true
    xdotool mousemove --window "$wid" 300 133 click --repeat 2 1
    d=$(dialog "Modify a list entry") || exit 1
    row 1; xdotool key ctrl+a type "42"
    sleep 0.3
    import -window root "$out/entry-5-modify.png"
    xdotool key Return
    sleep 0.3
    import -window root "$out/entry-6-two-entries.png"
    xdotool windowfocus --sync "$wid" >/dev/null 2>&1 || true
    xdotool key ctrl+s
    sleep 0.6
    kill "$pid"; wait "$pid" 2>/dev/null || true
' sh "$program" "$work/doc.cnh" "$out"

cp "$work/doc.cnh" "$out/saved.cnh"
# The first entry's cells, then the second's: the calendar wrote a date of
# this month in the editor's form.
cells=$(sed -n '/^Shelf‡/,/^‡end of package‡/p' "$work/doc.cnh" | sed '1d;$d' | sed 's/‡information splitter‡$//' | tr '\n' '|')
case "$cells" in
"Novel|42|Dec 25,2026|Yes|ann@example.org|/tmp/shelf|Poem|7|"[A-Z][a-z][a-z]" "[0-9][0-9],[0-9][0-9][0-9][0-9]"|No|||") ;;
*) echo "unexpected cells: $cells" >&2; exit 1 ;;
esac
grep -q "^6‡information splitter‡2‡information splitter‡" "$work/doc.cnh" || { echo "the saved list does not hold 2 entries" >&2; exit 1; }
echo "two entries added and one modified; screenshots in $out"
