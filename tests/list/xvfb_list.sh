#!/bin/sh
# As a user would: opens a document with a typed list of 20 entries, clicks
# the Number header twice and the Text header once, selects the first two
# entries with the keyboard, presses Delete, answers Yes and saves. A
# screenshot is taken after each step; the saved list must hold 18 entries
# without the two selected.
# Usage: xvfb_list.sh <program> <output folder>
set -eu
program=$1
out=$2
export XVFB_HELPERS="$(cd "$(dirname "$0")/../support" && pwd)/xvfb_helpers.sh"
. "$XVFB_HELPERS"
xvfb_home "$out"

{
    books_list_start 3 20
    printf 'Title%sText,,0,0,0%s%s2250%s\n' "$s" "$p" "$s" "$s"
    printf 'Pages%sNumber,,0,0,0%s%s1500%s\n' "$s" "$p" "$s" "$s"
    printf 'Read%sYes / No,,0,1,0%s%s1200%s\n' "$s" "$p" "$s" "$s"
    for i in $(seq 1 20); do
        printf 'Book %02d%s\n%d%s\n%s%s\n' "$i" "$s" $(( (i * 37) % 97 + 1 )) "$s" "$([ $((i % 2)) = 0 ] && echo Yes || echo No)" "$s"
    done
    printf '‡end of package‡\n'
} > "$work/doc.cnh"

xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    program=$1 doc=$2 out=$3
    "$program" "$doc" &
    pid=$!
    . "$XVFB_HELPERS"
    wait_for "^doc.cnh - Tamrick Cairnholder\$" || exit 1
    sleep 0.5
    xdotool windowmove --sync "$wid" 0 0 windowsize --sync "$wid" 900 600 >/dev/null 2>&1 || true
    xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
    sleep 0.3
    # The list is the root'"'"'s only child: the second row of the tree.
    xdotool mousemove --window "$wid" 40 80 click 1
    xdotool key Home Down
    sleep 0.5
    import -window root "$out/list-1-shown.png"
    header() { xdotool mousemove --window "$wid" "$1" "$HEADER_Y" click 1; sleep 0.4; }
    HEADER_Y=114
    header "424"
    import -window root "$out/list-2-pages-ascending.png"
    header "424"
    import -window root "$out/list-3-pages-descending.png"
    header "300"
    import -window root "$out/list-4-title-ascending.png"
    # Into the list, then the first two entries by the keyboard.
    xdotool mousemove --window "$wid" "300" $((HEADER_Y + 60)) click 1
    xdotool key Home shift+Down
    sleep 0.3
    import -window root "$out/list-5-two-selected.png"
    xdotool key Delete
    sleep 0.6
    import -window root "$out/list-6-question.png"
    xdotool key Return
    sleep 0.5
    import -window root "$out/list-7-deleted.png"
    # Without a window manager the closed box leaves no window focused.
    xdotool windowfocus --sync "$wid" >/dev/null 2>&1 || true
    xdotool key ctrl+s
    sleep 1
    import -window root "$out/list-8-saved.png"
    kill "$pid"; wait "$pid" 2>/dev/null || true
' sh "$program" "$work/doc.cnh" "$out"

cp "$work/doc.cnh" "$out/saved.cnh"
grep -q "^3‡information splitter‡18‡information splitter‡" "$work/doc.cnh" || {
    echo "the saved list does not hold 18 entries" >&2; exit 1; }
if grep -q "^Book 0[12]‡" "$work/doc.cnh" || ! grep -q "^Book 03‡" "$work/doc.cnh"; then
    echo "other entries than the first two by title were deleted" >&2; exit 1
fi
echo "two of 20 entries deleted after three header clicks; screenshots in $out"
