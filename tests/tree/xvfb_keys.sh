#!/bin/sh
# As a user would: opens a document of 110 folders (ten under the root, ten
# under each of those), expands every branch with keypad *, presses Down 60
# times as fast as the keys come, renames the row it ended on and saves. The
# rename must land on the 60th row below the root, and the screenshot shows
# that row in view.
# Usage: xvfb_keys.sh <program> <output folder>
set -eu
program=$1
out=$2
export XVFB_HELPERS="$(cd "$(dirname "$0")/../support" && pwd)/xvfb_helpers.sh"
. "$XVFB_HELPERS"
xvfb_home "$out"

# Folder n is the n-th row below the root with every branch expanded.
folder() { printf '%s%s%s%s%s%sNormal%s0,%s%s%s\n‡end of package‡\n' "$1" "$s" "$2" "$s" "$3" "$s" "$s" "$4" "$s" "$s"; }
{
    folder FolderMain "" "New Store" 1
    n=0
    for i in 1 2 3 4 5 6 7 8 9 10; do
        n=$((n + 1)); top=$n
        folder "Folder$top" FolderMain "Row $top" $((top + 1))
        for j in 1 2 3 4 5 6 7 8 9 10; do
            n=$((n + 1))
            folder "Folder$n" "Folder$top" "Row $n" $((n + 1))
        done
    done
} > "$work/doc.cnh"

xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    program=$1 doc=$2 out=$3
    "$program" "$doc" &
    pid=$!
    . "$XVFB_HELPERS"
    wait_for "^doc.cnh - Tamrick Cairnholder\$" || exit 1
    sleep 0.5
    xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
    xdotool windowfocus --sync "$wid" >/dev/null 2>&1 || true
    xdotool mousemove --window "$wid" 40 80 click 1
    sleep 0.3
    xdotool key Home KP_Multiply
    sleep 1
    xdotool key --delay 10 --repeat 60 Down
    sleep 1.5
    import -window root "$out/after-60-down.png"
    xdotool key F2
    sleep 0.3
    xdotool type --delay 20 "Landed"
    xdotool key Return
    sleep 0.3
    xdotool key ctrl+s
    sleep 0.7
    kill "$pid"; wait "$pid" 2>/dev/null || true
' sh "$program" "$work/doc.cnh" "$out"

grep -q "^Folder60‡information splitter‡Folder56‡information splitter‡Landed‡" "$work/doc.cnh" || {
    echo "the 60 presses did not end on the 60th row:" >&2
    grep "Landed" "$work/doc.cnh" >&2 || echo "no row was renamed" >&2
    exit 1
}
echo "60 Down presses ended on the 60th row; screenshot in $out"
