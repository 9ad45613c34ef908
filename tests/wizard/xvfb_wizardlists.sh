#!/bin/sh
# As a user would: the wizard makes a List of Name and When (Date, Auto
# Date) moved up, an Album of three pictures chosen at once, one retitled,
# and a Hyperlink whose e-mail link is edited by a double-click; saved and
# read again. Screenshots of each list, summary and new page go to the output.
# Usage: xvfb_wizardlists.sh <program> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"
node FolderMain "" "New Store" Normal 0,1 > "$doc"
for n in 1 2 3; do convert -size 60x40 xc:steelblue "$work/$n.png"; done

on_display <<'STEPS'
# Opens the wizard on the kind $2 Downs away from Folder, titled $1, and
# leaves it on the kind's list, whose toolbar stands $3 pixels down.
wizard() { focus "$main"; keys alt+i w; window "Node Wizard"; wiz=$wid; bar=$3; keys $2 Return; typed "$1"; keys Return; }
button() { click "$wiz" $((205 + 25 * $1)) $bar; }
finish() { shot "$1-list"; keys Return Return Return; shot "$1-summary"; keys Return; gone "Node Wizard"; shot "$1-page"; }
open_doc; click "$main" 40 80
wizard Books "Down Down" 84
for field in Name When; do
    button 0; window "Field Properties"; typed $field
    [ $field = Name ] || keys Tab d Tab space
    keys Return
done
click "$wiz" 287 $bar
finish list
wizard Pictures "Down Down Down" 98
button 0; window "Add Image"; keys alt+b
window "Select image file"; typed "$work/"; keys Return; typed '"1.png" "2.png" "3.png"'; keys Return
window "Add Image"; keys Return
click "$wiz" 249 159; button 2; window "Modify Image"; keys alt+t; typed Second; keys Return
finish album
wizard Links "Down Down Down Down" 84
button 0; window "Add link"; keys Down Down Tab; typed ann@example.org; keys Tab; typed Ann; keys Return
xdotool mousemove --window "$wiz" 249 131 click --repeat 2 --delay 100 1; window "Edit link"; keys alt+t; typed "Ann Smith"; keys Return
finish links
focus "$main"; stop_program save
open_doc; click "$main" 40 80; keys Right Down Right Down Right Down; shot reopened; stop_program
STEPS

cp "$doc" "$out/saved.cnh"
grep -A1 "^2$s""0$s" "$doc" | grep -q "^When$s""Date,,0,0,1$p$s""1440$s" || fail "When is not the first column"
grep -q "/2.png$s""Second$s" "$doc" && grep -q "/3.png$s""3.png$s" "$doc" || fail "the pictures' titles were not saved"
grep -q "^Ann Smith$s""mailto:ann@example.org$s""Email$s" "$doc" || fail "the edited e-mail link was not saved"
echo "a list, an album and a hyperlink made by the wizard, saved and read again; screenshots in $out"
