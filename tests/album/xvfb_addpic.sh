#!/bin/sh
# As a user would: Insert on an album page, a missing file and a square
# picture typed into the path, OK; then, at 4 % free memory, three files
# chosen for an album of two, and Yes to list mode.
# Usage: xvfb_addpic.sh <program> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"
export XDG_CACHE_HOME="$work/cache" CAIRNHOLDER_MEMINFO="$work/meminfo" pics="$work/pictures"
printf 'MemTotal: 1048576 kB\nMemAvailable: 524288 kB\n' > "$CAIRNHOLDER_MEMINFO"
mkdir -p "$pics"
for n in 1 2 3 4 5 6 7 8 9; do convert -size 400x300 xc:steelblue "$pics/$n.jpg"; done
for n in a b c; do convert -size 200x100 xc:seagreen "$pics/$n.png"; done
convert -size 300x300 xc:orange "$pics/square.png" # a one-colour palette
{
    node FolderMain "" "New Store" Normal 0,1
    album Album1 Nine 1,2 "$pics"/?.jpg
    album Album2 Two 2,3 "$pics/1.jpg" "$pics/2.jpg"
} > "$doc"

on_display <<'STEPS'
open_doc
xdotool windowmove --sync "$main" 0 0 windowsize --sync "$main" 820 640 >/dev/null 2>&1 || true
sleep 0.5
click "$main" 40 80
keys Home Down
click "$main" 750 300
keys Insert
window "Add Image"
typed "$pics/missing.png"
keys Tab
shot addpic-1-missing
keys shift+Tab
typed "$pics/square.png"
keys Tab
shot addpic-2-preview
keys Tab
typed Square
keys Return
gone "Add Image"
shot addpic-3-added
click "$main" 40 80
keys Down
printf 'MemTotal: 1048576 kB\nMemAvailable: 41943 kB\n' > "$CAIRNHOLDER_MEMINFO"
click "$main" 750 300
keys Insert
window "Add Image"
keys alt+b
window "Select image file"
typed "$pics"
keys Return
typed '"a.png" "b.png" "c.png"'
keys Return
window "Add Image"
keys Return
window "Not enough free memory"
shot addpic-4-low-memory
keys Return
gone "Please wait..."
shot addpic-5-rows
focus "$main"
stop_program save
STEPS
# Saved: the second album a list, the old two pictures first.
rows=$(sed -n "/${s}Two$s/,/end of package/p" "$doc" | grep -o 'pictures/[^‡]*' | tr '\n' ' ')
[ "$rows" = "pictures/1.jpg pictures/2.jpg pictures/a.png pictures/b.png pictures/c.png " ] || fail "rows: $rows"
grep -q "^Album2$s.*${s}3,3,low$s" "$doc" || fail "not a list: $(grep "^Album2" "$doc")"
