#!/bin/sh
# As a user would: opens a document with a typed list of 20 entries, clicks
# the Number header twice and the Text header once, selects the first two
# entries with the keyboard, presses Delete, answers Yes and saves. A
# screenshot is taken after each step; the saved list must hold 18 entries
# without the two selected.
# Usage: xvfb_list.sh <program> <output folder>
set -eu
. "$(dirname "$0")/list_display.sh"
list_home "$@"
{
    books_list_start 3 20
    column Title "Text,,0,0,0$p" 2250
    column Pages "Number,,0,0,0$p" 1500
    column Read "Yes / No,,0,1,0$p" 1200
    for i in $(seq 1 20); do
        cells "$(printf 'Book %02d' "$i")" $(( (i * 37) % 97 + 1 )) "$([ $((i % 2)) = 0 ] && echo Yes || echo No)"
    done
    printf '‡end of package‡\n'
} > "$doc"

on_display <<'SCRIPT'
shot list-1-shown
header() { click "$wid" "$1" 114; sleep 0.2; }
header 424
shot list-2-pages-ascending
header 424
shot list-3-pages-descending
header 300
shot list-4-title-ascending
# Into the list, then the first two entries by the keyboard.
click "$wid" 300 174
keys Home shift+Down
shot list-5-two-selected
keys Delete
shot list-6-question
keys Return
shot list-7-deleted
# Without a window manager the closed box leaves no window focused.
focus "$wid"
keys ctrl+s
shot list-8-saved
SCRIPT

grep -q "^3‡information splitter‡18‡information splitter‡" "$doc" || {
    echo "the saved list does not hold 18 entries" >&2; exit 1; }
if grep -q "^Book 0[12]‡" "$doc" || ! grep -q "^Book 03‡" "$doc"; then
    echo "other entries than the first two by title were deleted" >&2; exit 1
fi
echo "two of 20 entries deleted after three header clicks; screenshots in $out"
