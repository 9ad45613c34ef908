#!/bin/sh
# As a user would, with fresh settings: the node wizard makes a Folder "Trips"
# with the "Stick Up" icon and a note, then a Note in it in DejaVu Sans, 14,
# bold and pure red, whose note stays through Enter after going back from
# the summary; a word typed in the note is saved with Ctrl+S and read
# again. Screenshots of both summaries and new pages are left in the output.
# Usage: xvfb_wizard.sh <program> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"
node FolderMain "" "New Store" Normal 0,1 > "$doc"

on_display <<'STEPS'
wizard() { keys alt+i w; window "Node Wizard"; }
finish() { keys Return; gone "Node Wizard"; focus "$main"; }
open_doc
wizard
keys Return
typed Trips
keys alt+i
typed Stick
keys Return Return
typed "Summer plans"
keys Return
shot folder-summary
finish
shot folder-page
wizard
keys Down Return
typed Colours
# Next on the open page reads the fonts in a window of its own.
keys Return Return
sleep 1
window "Node Wizard"
keys alt+f
keys alt+n
typed DejaVu
keys Down
keys alt+z
typed 14
keys alt+b
keys Tab Tab Tab space
window "Select Color"
keys alt+h ctrl+a
typed "#ff0000"
keys Return
gone "Select Color"
window "Node Wizard"
keys Return Return
typed "buy milk"
# Back from the summary the note is selected whole and the hidden Finish is
# still the default: Enter leaves the note. Tab goes past Help and Previous.
for key in Return alt+p Return Tab Tab Tab space; do keys $key; done
shot note-summary
finish
click "$main" 450 300
typed Hello
shot note-page
stop_program save
open_doc
stop_program
STEPS

grep -q "Folder1$s""FolderMain$s""Trips$s""StickUp$s""1,2$s""Summer plans$s" "$doc" || fail "the folder was not saved"
grep -A2 "^Note1$s""Folder1$s""Colours$s""NewNote$s""1,3$s""buy milk$s" "$doc" | grep -q "^DejaVu Sans$s""True$s""False$s""14$s""False$s""False$s""255$s" ||
    fail "the note was not saved under the folder with its font and note box"
grep -q "^Hello" "$doc" || fail "the word typed was not saved"
echo "folder and note made by the wizard, saved and read again; screenshots in $out"
