#!/bin/sh
# As a user would: on a virtual X display, adds a hyperlink page, presses
# Insert and adds an e-mail link (a bad address first), adds three files
# with Browse, opens a link with Enter (through a logging xdg-open first in
# PATH), deletes two links with the toolbar, renames the page through
# Edit > Properties after an empty name is refused, and saves. Screenshots of each
# step are left in the output folder.
# Usage: xvfb_links.sh <program> <example.cnh> <output folder>
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
example=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
out=$3
export XVFB_HELPERS="$(cd "$(dirname "$0")/../support" && pwd)/xvfb_helpers.sh"
. "$XVFB_HELPERS"
xvfb_home "$out"
mkdir -p "$work/bin" "$work/files"
cp "$example" "$work/doc.cnh"
for f in a.txt b.txt c.txt; do echo "$f" > "$work/files/$f"; done
cat > "$work/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" >> "$work/opened.log"
SCRIPT
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

cd "$work/files"
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    program=$1 doc=$2 out=$3
    . "$XVFB_HELPERS"
    "$program" "$doc" &
    pid=$!
    wait_for "^doc.cnh - Tamrick Cairnholder\$"
    main=$wid
    sleep 0.3
    xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
    xdotool windowfocus --sync "$main" >/dev/null 2>&1 || true
    xdotool key alt+i
    sleep 0.3
    xdotool key h
    sleep 0.5
    xdotool type --delay 20 "Links"
    xdotool key Return
    sleep 0.4
    # Into the link list, then Insert.
    xdotool mousemove --window "$main" 600 300 click 1
    sleep 0.3
    xdotool key Insert
    wait_for "^Add link\$"
    sleep 0.2
    import -window root "$out/step-1-dialog.png"
    xdotool key Down Down Tab
    xdotool type --delay 20 "ann.example.org"
    xdotool key Tab
    wait_for "^Wrong email address\$"
    sleep 0.2
    import -window root "$out/step-2-wrong-address.png"
    xdotool key Return
    sleep 0.3
    # Without a window manager the closed box leaves no window focused.
    wait_for "^Add link\$"
    xdotool windowfocus --sync "$wid" >/dev/null 2>&1 || true
    xdotool type --delay 20 "ann@example.org"
    xdotool key Tab
    xdotool type --delay 20 "Ann"
    sleep 0.2
    import -window root "$out/step-3-address.png"
    xdotool key Return
    sleep 0.5
    xdotool windowfocus --sync "$main" >/dev/null 2>&1 || true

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
    xdotool windowfocus --sync "$wid" >/dev/null 2>&1 || true
    import -window root "$out/step-4-three-files.png"
    xdotool key alt+o
    sleep 0.5
    xdotool windowfocus --sync "$main" >/dev/null 2>&1 || true
    import -window root "$out/step-5-page.png"

    # The last file is selected: Enter opens it.
    xdotool key Return
    sleep 0.4

    # The second and third rows selected, then the toolbar Delete (its place in
    # the window at the default layout) and Yes.
    xdotool key Home Down shift+Down
    sleep 0.2
    xdotool mousemove --window "$main" 265 89 click 1
    sleep 0.5
    import -window root "$out/step-6-question.png"
    xdotool key Return
    sleep 0.5
    import -window root "$out/step-7-deleted.png"
    xdotool windowfocus --sync "$main" >/dev/null 2>&1 || true

    # Edit > Properties: an empty name is refused, then a new one taken.
    xdotool key alt+e
    sleep 0.3
    xdotool key p
    wait_for "^Hyperlink properties\$"
    props=$wid
    xdotool windowfocus --sync "$props" >/dev/null 2>&1 || true
    xdotool key ctrl+a BackSpace Return
    wait_for "^No name\$"
    sleep 0.2
    import -window root "$out/step-8-no-name.png"
    xdotool key Return
    sleep 0.3
    xdotool windowfocus --sync "$props" >/dev/null 2>&1 || true
    xdotool type --delay 20 "Renamed links"
    xdotool key Return
    sleep 0.5
    xdotool windowfocus --sync "$main" >/dev/null 2>&1 || true
    import -window root "$out/step-9-renamed.png"
    xdotool key ctrl+s
    sleep 0.7
    kill "$pid"; wait "$pid" 2>/dev/null || true
' sh "$program" "$work/doc.cnh" "$out"

cp "$work/doc.cnh" "$out/saved.cnh"
[ -f "$work/opened.log" ] && cp "$work/opened.log" "$out/opened.log"
grep -q "c.txt" "$work/opened.log" || { echo "Enter did not open the last file" >&2; exit 1; }
grep -q "mailto:ann@example.org" "$work/doc.cnh" || { echo "the e-mail link was not saved" >&2; exit 1; }
grep -qF "ann.example.org" "$work/doc.cnh" && { echo "the refused address was stored" >&2; exit 1; }
grep -q "files/[ab].txt" "$work/doc.cnh" && { echo "the deleted links were saved" >&2; exit 1; }
grep -q "c.txt" "$work/doc.cnh" || { echo "the remaining file link was not saved" >&2; exit 1; }
grep -q "Renamed links" "$work/doc.cnh" || { echo "the new page name was not saved" >&2; exit 1; }
echo "links added, opened, deleted and saved; screenshots in $out"
