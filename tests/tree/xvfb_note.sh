#!/bin/sh
# As a user would: starts the program on a virtual X display with a document
# on the command line, adds a note from the Insert menu, names it, writes in
# it, saves with Ctrl+S and starts the program again on the saved file. A
# screenshot of each step is left in the output folder.
# Usage: xvfb_note.sh <program> <example.cnh> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"

on_display <<'STEPS'
open_doc
shot step-1-opened
keys alt+i
shot step-2-insert-menu
keys n
typed Groceries
keys Return
click "$main" 450 300
typed "Eggs and cheese"
shot step-3-note-written
keys ctrl+s
shot step-4-saved
stop_program
open_doc
shot step-5-reopened
stop_program
STEPS

grep -q "Groceries" "$doc" || fail "the new note was not saved"
grep -q "Eggs and cheese" "$doc" || fail "the note text was not saved"
echo "note added, saved and read again; screenshots in $out"
