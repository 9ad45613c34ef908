#!/bin/sh
# As a user would: Insert on an album page opens "Add Image"; a missing file
# typed into the path gives no preview, a square picture's path a preview,
# and OK adds it selected and in view. Then, with free memory at 4 %, three
# files chosen in the file dialog for an album of two ask to go to list
# mode; Yes gives five rows, the old two first. Screenshots go to the
# output folder.
# Usage: xvfb_addpic.sh <program> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"
export XDG_CACHE_HOME="$work/cache" CAIRNHOLDER_MEMINFO="$work/meminfo"
meminfo() { printf 'MemTotal: 1048576 kB\nMemAvailable: %s kB\n' "$1" > "$CAIRNHOLDER_MEMINFO"; }
meminfo 524288

pics=$work/pictures
mkdir -p "$pics"
for n in 1 2 3 4 5 6 7 8 9; do convert -size 400x300 xc:steelblue "$pics/$n.jpg"; done
convert -size 300x300 xc:orange "$pics/square.png"
for n in a b c; do convert -size 200x100 xc:seagreen "$pics/$n.png"; done
album() { # key, name, tag, then the pictures' paths
    key=$1 name=$2 tag=$3
    shift 3
    node "$key" FolderMain "$name" NewAlbum "$tag" '‡information related to the node‡' | head -1
    echo '‡information related to the node‡'
    for path; do printf '%s\n' "$path$s$(basename "$path")$s"; done
    echo '‡end of package‡'
}
{
    node FolderMain "" "New Store" Normal 0,1
    album Album1 Nine 1,2 $(for n in 1 2 3 4 5 6 7 8 9; do echo "$pics/$n.jpg"; done)
    album Album2 Two 2,3 "$pics/1.jpg" "$pics/2.jpg"
} > "$doc"
export pics

on_display <<'STEPS'
open_doc
xdotool windowmove --sync "$main" 0 0 windowsize --sync "$main" 820 640 >/dev/null 2>&1 || true
sleep 0.5
click "$main" 40 80
keys Home Down
sleep 1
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
sleep 1
shot addpic-3-added
focus "$main"
click "$main" 40 80
keys Down
sleep 1
printf 'MemTotal: 1048576 kB\nMemAvailable: 41943 kB\n' > "$CAIRNHOLDER_MEMINFO"
click "$main" 750 300
keys Insert
window "Add Image"
keys alt+b
window "Select image file"
typed "$pics"
keys Return
sleep 0.5
typed '"a.png" "b.png" "c.png"'
keys Return
window "Add Image"
keys Return
window "Not enough free memory"
shot addpic-4-low-memory
keys Return
gone "Please wait..."
sleep 1
shot addpic-5-rows
focus "$main"
stop_program save
STEPS
# The second album's pictures in the saved document: the old two, then a, b, c.
rows=$(sed -n "/${s}Two$s/,/end of package/p" "$doc" | grep -o 'pictures/[^‡]*' | sed 's|pictures/||' | tr '\n' ' ')
[ "$rows" = "1.jpg 2.jpg a.png b.png c.png " ] || fail "the album holds: $rows"
grep -q "^Album2$s.*${s}3,3,low$s" "$doc" || fail "the album is not a list: $(grep "^Album2" "$doc")"
echo "missing file, preview, a new picture in view, and low memory to five rows; screenshots in $out"
