#!/bin/sh
# As a user would, on a document with the nodes "Diary", "My notes", "Notes"
# (a list) and "notes list": F11 finds "n?te" (F2 renames the node found),
# Ctrl+F11 says "Not found"; on the list F3 finds "ab", Ctrl+F3 goes on to
# the last row, where Find Next is grey, and Delete removes that row. A
# screenshot after each step; the saved file shows the rename and deletion.
# Usage: xvfb_find.sh <program> <output folder>
set -eu
program=$1 out=$2
export XVFB_HELPERS="$(cd "$(dirname "$0")/../support" && pwd)/xvfb_helpers.sh"
. "$XVFB_HELPERS"
xvfb_home "$out"
doc=$work/doc.cnh
node() { printf '%s%s%s%s%s%s%s%s%s%s%s\n‡information related to the node‡\n' "$1" "$s" FolderMain "$s" "$2" "$s" "$3" "$s" "$4" "$s" "$s"; }
{
    printf 'FolderMain%s%sNew Store%sNormal%s0,1%s%s\n‡end of package‡\n' "$s" "$s" "$s" "$s" "$s" "$s"
    for n in 1 2; do
        node Note$n "$([ $n = 1 ] && echo Diary || echo My notes)" NewNote "$n,$((n + 1))"
        printf 'Arial%sFalse%sFalse%s10%sFalse%sFalse%s0%s\ntext‡end of package‡\n' "$s" "$s" "$s" "$s" "$s" "$s" "$s"
    done
    node List1 Notes NewList 1,4
    printf '1%s4%s\nTitle%sText,,0,0,0%s%s2000%s\n' "$s" "$s" "$s" "$p" "$s" "$s"
    printf "%s$s\n" "abc one" zz "abd two" "ab last"
    printf '‡end of package‡\n'
    node Hyper1 "notes list" NewHyper 1,5
    printf '‡end of package‡\n'
} > "$doc"

xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    program=$1 doc=$2 out=$3
    . "$XVFB_HELPERS"
    keys() { xdotool key "$@"; sleep 0.4; }
    shot() { sleep 0.3; import -window root "$out/$1.png"; }
    # Without a window manager a closed box leaves no window focused.
    focus() {
        xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
        xdotool windowfocus --sync "$main" >/dev/null 2>&1 || true
    }
    box() { wait_for "^$1\$" --onlyvisible || exit 1; }
    "$program" "$doc" &
    pid=$!
    box "doc.cnh - Tamrick Cairnholder"
    main=$wid
    sleep 0.5
    xdotool windowmove --sync "$main" 0 0 windowsize --sync "$main" 900 600 >/dev/null 2>&1 || true
    focus
    keys F11; box "Find..."; xdotool type "n?te"; shot find-2-dialog
    keys Return; focus; shot find-3-my-notes-found
    keys F2; xdotool type "Found it"; keys Return
    keys ctrl+F11; box "Not found"; shot find-4-not-found
    keys Return; focus
    xdotool mousemove --window "$main" 40 80 click 1
    keys Home Down Down Down F3; box "Find..."; xdotool key ctrl+a type "ab"
    keys Return; focus; shot find-5-list-first
    keys ctrl+F3 ctrl+F3; shot find-6-list-last-row
    keys alt+t; shot find-7-tools-menu
    keys Escape Escape Delete; box "Deletion confirm"
    keys Return; focus; keys ctrl+s; shot find-8-saved
    kill "$pid"; wait "$pid" 2>/dev/null || true
' sh "$program" "$doc" "$out"

cp "$doc" "$out/saved.cnh"
grep -q "^Note2${s}FolderMain${s}Found it$s" "$doc" || { echo "F11 with n?te did not select My notes" >&2; exit 1; }
if grep -q "^ab last$s" "$doc" || ! grep -q "^abd two$s" "$doc"; then
    echo "the row deleted is not the last one found" >&2; exit 1
fi
echo "node, next node and list finds as a user makes them; screenshots in $out"
