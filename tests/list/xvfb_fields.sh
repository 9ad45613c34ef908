#!/bin/sh
# As a user would, on a list of fields Title, Pages and Read with two entries:
# in Fields moves Read to the top, adds "Colour" (allowed red and blue; red
# again refused with No) and "When" (Date, Auto Date), deletes Title after its
# question, OK, saves; the saved columns and cells must follow their fields.
# Usage: xvfb_fields.sh <program> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"
{
    books_list_start 3 2
    column Title "Text,,0,0,0$p" 2250
    column Pages "Number,,0,0,0$p" 1500
    column Read "Yes / No,,0,1,0$p" 1200
    cells Alpha 120 Yes
    cells Beta 45 No
    printf '‡end of package‡\n'
} > "$doc"

on_display <<'STEPS'
open_list
click "$main" 297 89
window Fields; fields=$wid
click "$fields" 30 135
click "$fields" 109 60
click "$fields" 109 60
shot fields-2-fields-moved
xdotool key Insert
window "Field Properties"; props=$wid
typed Colour
click "$props" 307 87
window Constraint; editor=$wid
for text in red blue red; do
    xdotool key Insert
    window "Add Constraint"
    typed "$text"
    keys Return
done
window "Tamrick Cairnholder"
shot fields-4-duplicate-question
keys alt+n
shot fields-5-constraint
focus "$editor"; keys Return
focus "$props"; keys Return
focus "$fields"; xdotool key Insert
window "Field Properties"
typed When
keys Tab d Tab space
keys Return
# The second row, Title, holds data: its type is locked.
click "$fields" 30 121
click "$fields" 77 60
window "Field Properties"
shot fields-7-properties-locked
keys Escape
click "$fields" 30 121
xdotool key Delete
window "Delete a field"
shot fields-8-delete-question
keys alt+y
shot fields-9-fields-done
focus "$fields"; keys alt+o
focus "$main"
stop_program save
STEPS

cp "$doc" "$out/saved.cnh"
# The columns in their new order, then each entry's cells with its fields.
expected=$(printf '4%s2%s\n' "$s" "$s"
    column Read "Yes / No,,0,1,0$p" 1440
    column Pages "Number,,0,0,0$p" 1440
    column Colour "Text,,0,0,0${p}red${p}blue" 1440
    column When "Date,,0,0,1$p" 1440
    cells Yes 120 "" "" No 45 "" "")
actual=$(sed -n '5,17p' "$doc")
[ "$actual" = "$expected" ] || { printf '%s\n' "$actual" >&2; fail "the saved list is not as its fields were left"; }
! grep -q 'cannot change' "$doc" || fail "a saved definition holds the lock marker"
echo "fields moved, added and deleted, entries followed; screenshots in $out"
