#!/bin/sh
# As a user would: Insert on an album, a missing file and a square picture, OK; three files at 4 % free memory.
# Usage: xvfb_addpic.sh <program> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"
export XDG_CACHE_HOME="$work/cache" CAIRNHOLDER_MEMINFO="$work/meminfo" pics="$work/pictures"
mkdir -p "$pics"
printf 'MemTotal: 1048576 kB\nMemAvailable: 524288 kB\n' > "$CAIRNHOLDER_MEMINFO"
for n in 1 2 3 4 5 6 7 8 9 a b c; do convert -size 400x300 xc:steelblue "$pics/$n.jpg"; done
convert -size 300x300 xc:orange "$pics/square.png" # a one-colour palette
{
    node FolderMain "" "New Store" Normal 0,1
    album Album1 Nine 1,2 "$pics"/[1-9].jpg
    album Album2 Two 2,3 "$pics/1.jpg" "$pics/2.jpg"
} > "$doc"

on_display <<'STEPS'
dialog() { click "$main" 750 300; keys Insert; window "Add Image"; }
open_doc
xdotool windowmove --sync "$main" 0 0 windowsize --sync "$main" 820 640 >/dev/null 2>&1 || true
click "$main" 40 80; keys Home Down
dialog; typed "$pics/missing.png"; keys Tab; shot addpic-1-missing
keys shift+Tab; typed "$pics/square.png"; keys Tab; shot addpic-2-preview
keys Tab; typed Square; keys Return; shot addpic-3-added
click "$main" 40 80; keys Down
printf 'MemTotal: 1048576 kB\nMemAvailable: 41943 kB\n' > "$CAIRNHOLDER_MEMINFO"
dialog; keys alt+b; window "Select image file"
typed "$pics"; keys Return; typed '"a.jpg" "b.jpg" "c.jpg"'; keys Return
window "Add Image"; keys Return
window "Not enough free memory"; shot addpic-4-low-memory
keys Return; gone "Please wait..."; shot addpic-5-rows
stop_program
STEPS
