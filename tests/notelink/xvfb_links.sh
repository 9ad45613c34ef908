#!/bin/sh
# As a user would: on a virtual X display, adds a hyperlink page, presses
# Insert and adds an e-mail link (a bad address first), adds three files
# with Browse, opens a link with Enter (through a logging xdg-open first in
# PATH), deletes two links with the toolbar, renames the page through
# Edit > Properties after an empty name is refused, and saves. Screenshots of each
# step are left in the output folder.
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
    sleep 0.3
    xdotool key Insert
    wait_for "^Add link\$"
    sleep 0.2
    shot step-1-dialog
    xdotool key Down Down Tab
    xdotool type --delay 20 "ann.example.org"
    xdotool key Tab
    wait_for "^Wrong email address\$"
    sleep 0.2
    shot step-2-wrong-address
    xdotool key Return
    sleep 0.3
    wait_for "^Add link\$"
    focus "$wid"
    xdotool type --delay 20 "ann@example.org"
    xdotool key Tab
    xdotool type --delay 20 "Ann"
    sleep 0.2
    shot step-3-address
    xdotool key Return
    sleep 0.5
    focus "$main"

    # Three files at once with Browse.
    xdotool key Insert
    wait_for "^Add link\$"
    sleep 0.3
    xdotool key alt+b
    wait_for "^Select a file\$"
    sleep 0.3
    xdotool type --delay 20 "\"a.txt\" \"b.txt\" \"c.txt\""
    xdotool key Return
    sleep 0.5
    wait_for "^Add link\$"
    focus "$wid"
    shot step-4-three-files
    xdotool key alt+o
    sleep 0.5
    focus "$main"
    shot step-5-page

    # The last file is selected: Enter opens it.
    xdotool key Return
    sleep 0.4

    # The second and third rows selected, then the toolbar Delete (its place in
    # the window at the default layout) and Yes.
    xdotool key Home Down shift+Down
    sleep 0.2
    xdotool mousemove --window "$main" 265 89 click 1
    sleep 0.5
    shot step-6-question
    xdotool key Return
    sleep 0.5
    shot step-7-deleted
    focus "$main"

    # Edit > Properties: an empty name is refused, then a new one taken.
    xdotool key alt+e
    sleep 0.3
    xdotool key p
    wait_for "^Hyperlink properties\$"
    props=$wid
    focus "$props"
    xdotool key ctrl+a BackSpace Return
    wait_for "^No name\$"
    sleep 0.2
    shot step-8-no-name
    xdotool key Return
    sleep 0.3
    focus "$props"
    xdotool type --delay 20 "Renamed links"
    xdotool key Return
    sleep 0.5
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
