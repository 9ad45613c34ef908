#!/bin/sh
# As a user would, on a typed list of 20 entries: clicks the Number header
# twice and the Text header once, selects the first two by the keyboard,
# presses Delete, answers Yes and saves; the saved list must hold the 18 others.
# Usage: xvfb_list.sh <program> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"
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

on_display <<'STEPS'
open_list
shot list-1-shown
click "$main" 424 114
shot list-2-pages-ascending
click "$main" 424 114
shot list-3-pages-descending
click "$main" 300 114
shot list-4-title-ascending
# Into the list, then the first two entries by the keyboard.
click "$main" 300 174
keys Home shift+Down
shot list-5-two-selected
keys Delete
shot list-6-question
keys Return
shot list-7-deleted
focus "$main"
keys ctrl+s
shot list-8-saved
stop_program
STEPS

cp "$doc" "$out/saved.cnh"
grep -q "^3$s""18$s" "$doc" || fail "the saved list does not hold 18 entries"
grep -q "^Book 03‡" "$doc" && ! grep -q "^Book 0[12]‡" "$doc" ||
    fail "other entries than the first two by title were deleted"
echo "two of 20 entries deleted after three header clicks; screenshots in $out"
