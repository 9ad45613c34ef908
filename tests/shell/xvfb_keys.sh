#!/bin/sh
# As a user would: opens a document of 110 folders (ten under the root, ten
# under each of those), expands every branch with keypad *, presses Down 60
# times as fast as the keys come, renames the row it ended on and saves. The
# rename must land on the 60th row below the root, and the screenshot shows
# that row in view.
# Usage: xvfb_keys.sh <program> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"
# Folder n is the n-th row below the root with every branch expanded.
{
    node FolderMain "" "New Store" Normal 0,1
    for n in $(seq 1 110); do
        top=$(( (n - 1) / 11 * 11 + 1 ))
        [ $n = $top ] && parent=FolderMain || parent=Folder$top
        node "Folder$n" "$parent" "Row $n" Normal "0,$((n + 1))"
    done
} > "$doc"

on_display <<'STEPS'
open_doc
click "$main" 40 80
xdotool key Home KP_Multiply
sleep 1
xdotool key --delay 10 --repeat 60 Down
sleep 1.5
import -window root "$out/after-60-down.png"
keys F2
typed Landed
keys Return
stop_program save
STEPS

grep -q "^Folder60$s""Folder56$s""Landed$s" "$doc" || {
    grep "Landed" "$doc" >&2 || echo "no row was renamed" >&2
    fail "the 60 presses did not end on the 60th row"
}
echo "60 Down presses ended on the 60th row; screenshot in $out"
