#!/bin/sh
# As a user would, in en_US, on a list of six typed fields: adds an entry by
# the toolbar's New (1..5a typed as its Number, 12/25/2026 as its Date, first
# a bad address), one by the Insert key with a date from the calendar,
# modifies the first by a double-click and saves; checks the saved cells.
# Usage: xvfb_entry.sh <program> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
{
    books_list_start 6 0
    column Kind "Text,,0,0,0${p}Novel${p}Poem" 1200
    column Pages "Number,,0,0,0$p" 1000
    column Bought "Date,,0,0,0$p" 1200
    column Read "Yes / No,,0,0,0$p" 800
    column Mail "Email Address,,0,0,0$p" 1500
    column Shelf "Folder Path,,0,0,0$p" 1500
    printf '‡end of package‡\n'
} > "$doc"

on_display <<'STEPS'
# Row r of the entry dialog d: its box at 100 + x, 19 r + 29.
row() { xdotool mousemove --window "$d" $((100 + ${2:-0})) $((19 * $1 + 29)) click 1; sleep 0.1; }
open_list
shot entry-0-page
click "$main" 240 89
window "Add a new list entry"; d=$wid
row 1; xdotool key ctrl+a type "1..5a"
row 2; typed 12/25/2026
row 3 83
row 4; typed bad
row 1
shot entry-1-bad-address
keys Return
focus "$d"
xdotool key ctrl+a type "ann@example.org"
row 5; typed /tmp/shelf
shot entry-2-added
keys Return
# The second through the Insert key in the list, with the calendar.
focus "$main"
click "$main" 300 200
xdotool key Insert
window "Add a new list entry"; d=$wid
row 0; xdotool key ctrl+a type "Poem"
row 1; xdotool key ctrl+a type "7"
row 2 164
shot entry-3-calendar
# a day in the third week of the month shown
click "$d" 150 $((19 * 3 + 29 + 90))
shot entry-4-picked
focus "$d"; keys Return
focus "$main"
xdotool mousemove --window "$main" 300 133 click --repeat 2 1
window "Modify a list entry"; d=$wid
row 1; xdotool key ctrl+a type "42"
shot entry-5-modify
keys Return
shot entry-6-two-entries
focus "$main"
stop_program save
STEPS

cp "$doc" "$out/saved.cnh"
# The first entry's cells, then the second's: the calendar wrote a date of
# this month in the editor's form.
cells=$(sed -n "/^Shelf$s/,/^‡end of package‡/p" "$doc" | sed "1d;\$d;s/$s\$//" | tr '\n' '|')
case "$cells" in
"Novel|42|Dec 25,2026|Yes|ann@example.org|/tmp/shelf|Poem|7|"[A-Z][a-z][a-z]" "[0-9][0-9],[0-9][0-9][0-9][0-9]"|No|||") ;;
*) fail "unexpected cells: $cells" ;;
esac
grep -q "^6$s""2$s" "$doc" || fail "the saved list does not hold 2 entries"
echo "two entries added and one modified; screenshots in $out"
