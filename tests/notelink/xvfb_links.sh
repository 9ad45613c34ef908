#!/bin/sh
# As a user would, on a virtual X display: a hyperlink page, an e-mail link
# after a refused address, three files with Browse, Enter opens a link (a
# logging xdg-open first in PATH), two deleted, the page renamed after an
# empty name is refused, saved. A screenshot of each step is left in the output folder.
# Usage: xvfb_links.sh <program> <example.cnh> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"
mkdir -p "$work/bin" "$work/files"
for f in a.txt b.txt c.txt; do echo "$f" > "$work/files/$f"; done
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s/opened.log"\n' "$work" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

cd "$work/files"
on_display <<'STEPS'
open_doc
add_page h Links
# Into the link list, then Insert.
click "$main" 600 300
keys Insert
window "Add link"
shot step-1-dialog
xdotool key Down Down Tab
typed ann.example.org
xdotool key Tab
window "Wrong email address"
shot step-2-wrong-address
keys Return
window "Add link"
typed ann@example.org
xdotool key Tab
typed Ann
shot step-3-address
keys Return
focus "$main"

# Three files at once with Browse.
keys Insert
window "Add link"
keys alt+b
window "Select a file"
typed '"a.txt" "b.txt" "c.txt"'
keys Return
window "Add link"
shot step-4-three-files
keys alt+o
focus "$main"
shot step-5-page

# The last file is selected: Enter opens it.
keys Return
# The second and third rows selected, then the toolbar Delete (its place in
# the window at the default layout) and Yes.
keys Home Down shift+Down
click "$main" 265 89
shot step-6-question
keys Return
shot step-7-deleted
focus "$main"

# Edit > Properties: an empty name is refused, then a new one taken.
keys alt+e
keys p
window "Hyperlink properties"
props=$wid
xdotool key ctrl+a BackSpace Return
window "No name"
shot step-8-no-name
keys Return
focus "$props"
typed "Renamed links"
keys Return
focus "$main"
shot step-9-renamed
stop_program save
STEPS

cp "$doc" "$out/saved.cnh"
cp "$work/opened.log" "$out/" 2>/dev/null || true
grep -q "c.txt" "$work/opened.log" || fail "Enter did not open the last file"
grep -q "mailto:ann@example.org" "$doc" || fail "the e-mail link was not saved"
! grep -qF "ann.example.org" "$doc" || fail "the refused address was stored"
! grep -q "files/[ab].txt" "$doc" || fail "the deleted links were saved"
grep -q "c.txt" "$doc" || fail "the remaining file link was not saved"
grep -q "Renamed links" "$doc" || fail "the new page name was not saved"
echo "links added, opened, deleted and saved; screenshots in $out"
