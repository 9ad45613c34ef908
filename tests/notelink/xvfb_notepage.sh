#!/bin/sh
# As a user would, on a virtual X display: the text menu of an empty note,
# a hand-written rich-text file imported with the note toolbar, the menu with
# all selected, the note exported as .rtf and .txt and both files checked.
# A screenshot of each step is left in the output folder.
# Usage: xvfb_notepage.sh <program> <example.cnh> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"
cat > "$work/hand.rtf" <<'RTF'
{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}
{\colortbl ;\red255\green0\blue0;}
\f0\fs24 A \b bold\b0  word, a \cf1 red\cf0  word, caf\'e9 and \u8364? 5.\par
Second line\par}
RTF

on_display <<'STEPS'
# A toolbar button at $1 (Import or Export), its dialog $2 answered with $3.
through() { click "$main" "$1" 90; window "$2"; typed "$3"; keys Return; }
open_doc
add_page n Imported
click "$main" 509 287 3
shot step-1-menu-empty-note
keys Escape
through 240 "Open a text file" "$work/hand.rtf"
shot step-2-imported
click "$main" 509 287
keys ctrl+a
click "$main" 509 287 3
shot step-3-menu-all-selected
keys Escape
through 340 "Save current text in a file" "$work/out.rtf"
through 340 "Save current text in a file" "$work/out.txt"
shot step-4-exported
stop_program
STEPS

cp "$work/out.rtf" "$work/out.txt" "$out/" 2>/dev/null || true
printf 'A bold word, a red word, caf\303\251 and \342\202\254 5.\nSecond line' | cmp -s - "$work/out.txt" ||
    fail "the exported text is not the imported one"
grep -q '\\b\\i0[a-z0-9\\]* bold' "$work/out.rtf" || fail "the bold word lost its bold"
grep -q 'colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;' "$work/out.rtf" && grep -q '\\cf2 red' "$work/out.rtf" ||
    fail "the red word lost its colour"
grep -q 'caf\\u233' "$work/out.rtf" || fail "the accented letter was not written"
grep -q '\\u8364' "$work/out.rtf" || fail "the euro sign was not written"
echo "note imported, menus shown, exported as rich and plain text; screenshots in $out"
