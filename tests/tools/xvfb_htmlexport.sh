#!/bin/sh
# As a user would, on a virtual X display: a note named "Q&A <1>" with Greek,
# Chinese and an emoji on one line and "a < b & c" on the next, exported with
# File > HTML Export... in a style of the dialog's own, saved, and the
# question after it answered No. A screenshot of each step is left in the
# output folder, with the page.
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
gone "Tamrick Cairnholder"
shot step-5-done
stop_program
STEPS

cp "$work/page.html" "$out/" 2>/dev/null || fail "no page was written"
page=$work/page.html
head -c 3 "$page" | od -An -tx1 | grep -q 'ef bb bf' || fail "the page has no byte-order mark"
grep -qF '<title>Q&A <1></title>' "$page" || fail "the title is not the note's name"
grep -qF 'Ελληνικά 中文 😀<br>a < b & c' "$page" || fail "the note's text is not on the page as typed"
grep -qF '<b>' "$page" || fail "the bold of the dialog's own style is missing"
[ "$(grep -c "$(printf '\r')\$" "$page")" -eq "$(wc -l < "$page")" ] || fail "a line does not end in CR LF"
echo "note exported as a page in the dialog's own style; screenshots and page in $out"
