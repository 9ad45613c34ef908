#!/bin/sh
# As a user would, on a virtual X display: a hyperlink page, an e-mail link
# after a refused address, three files with Browse, Enter opens a link (a
# logging xdg-open first in PATH), two deleted, the page renamed after an
# empty name is refused, saved. A screenshot of each step is left in the output folder.
# Usage: xvfb_links.sh <program> <example.cnh> <output folder>
set -eu
export XVFB_SHARED="$(cd "$(dirname "$0")" && pwd)/xvfb_shared.sh"
. "$XVFB_SHARED"
page_home "$@"
mkdir -p "$work/bin" "$work/files"
for f in a.txt b.txt c.txt; do echo "$f" > "$work/files/$f"; done
cat > "$work/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" >> "$work/opened.log"
SCRIPT
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

cd "$work/files"
on_display '
    start_with_page h "Links"
    # Into the link list, then Insert.
    xdotool mousemove --window "$main" 600 300 click 1
    press Insert
    appear "Add link"
    shot step-1-dialog
    xdotool key Down Down Tab
    typed "ann.example.org"
    xdotool key Tab
    appear "Wrong email address"
    shot step-2-wrong-address
    press Return
    appear "Add link"
    focus "$wid"
    typed "ann@example.org"
    xdotool key Tab
    typed "Ann"
    shot step-3-address
    press Return
    focus "$main"

    # Three files at once with Browse.
    press Insert
    appear "Add link"
    press alt+b
    appear "Select a file"
    typed "\"a.txt\" \"b.txt\" \"c.txt\""
    press Return
    appear "Add link"
    focus "$wid"
    shot step-4-three-files
    press alt+o
    focus "$main"
    shot step-5-page

    # The last file is selected: Enter opens it.
    press Return
    # The second and third rows selected, then the toolbar Delete (its place in
    # the window at the default layout) and Yes.
    press Home Down shift+Down
    xdotool mousemove --window "$main" 265 89 click 1
    sleep 0.5
    shot step-6-question
    press Return
    shot step-7-deleted
    focus "$main"

    # Edit > Properties: an empty name is refused, then a new one taken.
    press alt+e
    press p
    appear "Hyperlink properties"
    props=$wid
    focus "$props"
    xdotool key ctrl+a BackSpace Return
    appear "No name"
    shot step-8-no-name
    press Return
    focus "$props"
    typed "Renamed links"
    press Return
    focus "$main"
    shot step-9-renamed
    stop_program save
'

doc=$work/doc.cnh
cp "$doc" "$out/saved.cnh"
[ -f "$work/opened.log" ] && cp "$work/opened.log" "$out/opened.log"
grep -q "c.txt" "$work/opened.log" || fail "Enter did not open the last file"
grep -q "mailto:ann@example.org" "$doc" || fail "the e-mail link was not saved"
grep -qF "ann.example.org" "$doc" && fail "the refused address was stored"
grep -q "files/[ab].txt" "$doc" && fail "the deleted links were saved"
grep -q "c.txt" "$doc" || fail "the remaining file link was not saved"
grep -q "Renamed links" "$doc" || fail "the new page name was not saved"
echo "links added, opened, deleted and saved; screenshots in $out"
