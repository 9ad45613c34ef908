#!/bin/sh
# As a user would: opens a document with the nodes "Diary", "My notes",
# "Notes" (a list) and "notes list"; F11 finds "n?te" ("My notes", which F2
# then renames), Ctrl+F11 says "Not found"; on the list F3 finds "ab" and
# Ctrl+F3 goes on to the last row, where Find Next turns grey; Delete
# removes that row. A screenshot is taken after each step; the saved file
# must show the rename and the deletion.
# Usage: xvfb_find.sh <program> <output folder>
set -eu
program=$1 out=$2
export XVFB_HELPERS="$(cd "$(dirname "$0")/../support" && pwd)/xvfb_helpers.sh"
. "$XVFB_HELPERS"
xvfb_home "$out"
doc=$work/doc.cnh
node() { printf '%s%s%s%s%s%s%s%s%s%s%s\n' "$1" "$s" FolderMain "$s" "$2" "$s" "$3" "$s" "$4" "$s" "$s"; }
{
    printf 'FolderMain%s%sNew Store%sNormal%s0,1%s%s\n‡end of package‡\n' "$s" "$s" "$s" "$s" "$s" "$s"
    for n in 1 2; do
        node Note$n "$([ $n = 1 ] && echo Diary || echo My notes)" NewNote "$n,$((n + 1))"
        printf '‡information related to the node‡\nArial%sFalse%sFalse%s10%sFalse%sFalse%s0%s\ntext‡end of package‡\n' \
            "$s" "$s" "$s" "$s" "$s" "$s" "$s"
    done
    node List1 Notes NewList 1,4
    printf '‡information related to the node‡\n1%s4%s\nTitle%sText,,0,0,0%s%s2000%s\n' "$s" "$s" "$s" "$p" "$s" "$s"
    for row in "abc one" zz "abd two" "ab last"; do printf '%s%s\n' "$row" "$s"; done
    printf '‡end of package‡\n'
    node Hyper1 "notes list" NewHyper 1,5
    printf '‡information related to the node‡\n‡end of package‡\n'
} > "$doc"

xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    program=$1 doc=$2 out=$3
    . "$XVFB_HELPERS"
    keys() { xdotool key "$@"; sleep 0.4; }
    shot() { sleep 0.3; import -window root "$out/$1.png"; }
    focus() { xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true; xdotool windowfocus --sync "$main" >/dev/null 2>&1 || true; }
    "$program" "$doc" &
    pid=$!
    wait_for "^doc.cnh - Tamrick Cairnholder\$" || exit 1
    main=$wid
    sleep 0.5
    xdotool windowmove --sync "$main" 0 0 windowsize --sync "$main" 900 600 >/dev/null 2>&1 || true
    focus
    shot find-1-opened
    keys F11
    wait_for "^Find...\$" --onlyvisible || exit 1
    xdotool type --delay 40 "n?te"
    shot find-2-dialog
    keys Return
    # Without a window manager a closed dialog leaves no window focused.
    focus
    shot find-3-my-notes-found
    keys F2
    xdotool type --delay 30 "Found it"
    keys Return
    keys ctrl+F11
    wait_for "^Not found\$" --onlyvisible || exit 1
    shot find-4-not-found
    keys Return
    focus
    xdotool mousemove --window "$main" 40 80 click 1
    keys Home Down Down Down
    keys F3
    wait_for "^Find...\$" --onlyvisible || exit 1
    xdotool key ctrl+a
    xdotool type --delay 40 "ab"
    keys Return
    focus
    shot find-5-list-first
    keys ctrl+F3
    keys ctrl+F3
    shot find-6-list-last-row
    keys ctrl+F3
    sleep 0.5
    if xdotool search --onlyvisible --name "^Not found\$" >/dev/null 2>&1; then
        echo "Find Next still ran after the last row" >&2; exit 1
    fi
    keys alt+t
    shot find-7-tools-menu
    keys Escape Escape
    keys Delete
    wait_for "^Deletion confirm\$" --onlyvisible || exit 1
    keys Return
    focus
    keys ctrl+s
    shot find-8-saved
    kill "$pid"; wait "$pid" 2>/dev/null || true
' sh "$program" "$doc" "$out"

cp "$doc" "$out/saved.cnh"
grep -q "^Note2‡information splitter‡FolderMain‡information splitter‡Found it‡" "$doc" || {
    echo "F11 with n?te did not select My notes" >&2; exit 1; }
if grep -q "^ab last‡" "$doc" || ! grep -q "^abd two‡" "$doc"; then
    echo "the last row found was not the one selected" >&2; exit 1
fi
echo "node, next node and list finds as a user makes them; screenshots in $out"
