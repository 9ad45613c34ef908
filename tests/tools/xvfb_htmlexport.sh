#!/bin/sh
# As a user would, on a virtual X display: a note "Q&A <1>" of Greek, Chinese
# and an emoji, then "a < b & c", exported with File > HTML Export... in the
# dialog's own style; the question after it answered No. A screenshot of each
# step is left in the output folder, with the page.
# Usage: xvfb_htmlexport.sh <program> <example.cnh> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"

on_display <<'STEPS'
open_doc
add_page n "Q&A <1>"
click "$main" 509 287
typed "Ελληνικά 中文 😀"
keys Return
typed "a < b & c"
shot step-1-note-written
keys alt+f h
window "HTML Properties"
dialog=$wid
shot step-2-export-dialog
# The frame and the option share Alt+F: the second press reaches the
# option, which Space chooses.
keys alt+f alt+f space
gone "Please wait..."
focus "$dialog"
keys alt+b
shot step-3-own-style
keys Return
window "Export..."
typed "$work/page.html"
keys Return
window "Tamrick Cairnholder"
shot step-4-question
keys n
stop_program
STEPS

page=$out/page.html
cp "$work/page.html" "$page" || fail "no page was written"
printf '\357\273\277<html>\r\n' | cmp -s -n 9 - "$page" || fail "the page does not start with the BOM and <html>"
grep -qF '<title>Q&A <1></title>' "$page" || fail "the title is not the note's name"
tr -d '\r\n' < "$page" | grep -qF '<b>Ελληνικά 中文 😀<br>a < b & c</b>' || fail "the note is not on the page as typed, in bold"
echo "note exported as a page in the dialog's own style; screenshots and page in $out"
