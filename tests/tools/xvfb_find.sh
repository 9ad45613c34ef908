#!/bin/sh
# As a user would, on a document with the nodes "Diary", "My notes", "Notes"
# (a list) and "notes list": F11 finds "n?te" (F2 renames the node found),
# Ctrl+F11 says "Not found"; on the list F3 finds "ab", Ctrl+F3 goes on to
# the last row, where Find Next is grey, and Delete removes that row. A
# screenshot after each step; the saved file shows the rename and deletion.
# Usage: xvfb_find.sh <program> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"
{
    node FolderMain "" "New Store" Normal 0,1
    for n in 1 2; do
        node Note$n FolderMain "$([ $n = 1 ] && echo Diary || echo My notes)" NewNote "$n,$((n + 1))" '‡information related to the node‡'
        printf '%s\n' "Arial${s}False${s}False${s}10${s}False${s}False${s}0$s" 'text‡end of package‡'
    done
    node List1 FolderMain Notes NewList 1,4 '‡information related to the node‡'
    printf '%s\n' "1${s}4$s" "Title${s}Text,,0,0,0$p${s}2000$s"
    cells "abc one" zz "abd two" "ab last"
    printf '‡end of package‡\n'
    node Hyper1 FolderMain "notes list" NewHyper 1,5 '‡information related to the node‡'
    printf '‡end of package‡\n'
} > "$doc"

on_display <<'STEPS'
open_doc
xdotool windowmove --sync "$main" 0 0 windowsize --sync "$main" 900 600 >/dev/null 2>&1 || true
keys F11; window "Find..."; typed "n?te"; shot find-1-dialog
# Without a window manager a closed box leaves no window focused.
keys Return; focus "$main"; shot find-2-my-notes-found
keys F2; typed "Found it"; keys Return
keys ctrl+F11; window "Not found"; shot find-3-not-found
keys Return; focus "$main"
click "$main" 40 80
keys Home Down Down Down F3; window "Find..."; keys ctrl+a; typed "ab"
keys Return; focus "$main"; shot find-4-list-first
keys ctrl+F3 ctrl+F3; shot find-5-list-last-row
keys alt+t; shot find-6-tools-menu
keys Escape Escape Delete; window "Deletion confirm"
keys Return; focus "$main"
stop_program save
STEPS

cp "$doc" "$out/saved.cnh"
grep -q "^Note2${s}FolderMain${s}Found it$s" "$doc" || fail "F11 with n?te did not select My notes"
if grep -q "^ab last$s" "$doc" || ! grep -q "^abd two$s" "$doc"; then fail "the row deleted is not the last one found"; fi
echo "node, next node and list finds as a user makes them; screenshots in $out"
