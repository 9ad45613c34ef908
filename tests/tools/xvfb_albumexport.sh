#!/bin/sh
# As a user would: 20 pictures (JPEGs, a transparent PNG, a GIF, one missing)
# exported in 3 columns, large pictures left as copies, the Advanced tab's
# hint shown; 200 large pictures whose export is cancelled: nothing is asked,
# the page stays empty, the menus work again. Screenshots and the first page
# go to the output folder.
# Usage: xvfb_albumexport.sh <program> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"
export XDG_CACHE_HOME="$work/cache"

pics=$work/pictures
mkdir -p "$pics" "$work/page" "$work/large"
for n in $(seq 1 17); do
    convert -size 400x300 xc:steelblue -fill white -gravity center -font DejaVu-Sans -pointsize 160 \
        -annotate 0 "$n" "$pics/$n.jpg"
done
convert -size 300x300 xc:none -fill orange -draw 'circle 150,150 150,40' "$pics/clear.png"
convert -size 300x200 gradient:green-yellow "$pics/moving.gif"
convert -size 4000x3000 gradient:navy-gold -quality 95 "$pics/large.jpg"
for n in $(seq 1 200); do ln "$pics/large.jpg" "$pics/l$n.jpg"; done

{
    node FolderMain "" "New Store" Normal 0,1
    album Album1 Holiday 1,2 $(seq -f "$pics/%g.jpg" 1 17) "$pics/clear.png" "$pics/moving.gif" "$pics/gone.jpg"
    album Album2 Large 2,3 $(seq -f "$pics/l%g.jpg" 1 200)
} > "$doc"

on_display <<'STEPS'
open_doc
xdotool windowmove --sync "$main" 0 0 windowsize --sync "$main" 820 640 >/dev/null 2>&1 || true
click "$main" 40 80; keys Home Down; sleep 1; shot albumexport-1-album
keys alt+f h; window "HTML Properties"; dialog=$wid
# 5 columns, and the Down arrow beside the box twice.
click "$dialog" 225 138; click "$dialog" 225 138; shot albumexport-2-general
keys alt+a alt+i; shot albumexport-2-advanced-hint
keys Return; window "Export..."; typed "$work/page/album.html"
keys Return; window "Tamrick Cairnholder"; shot albumexport-3-question
keys n; focus "$main"
# The second album, "Large", in the tree.
click "$main" 80 103; sleep 1
keys alt+f h; window "HTML Properties"
keys Return; window "Export..."; typed "$work/large/album.html"
keys Return; window "Please wait..."; shot albumexport-4-progress
keys Return; gone "Please wait..."; sleep 1
! xdotool search --onlyvisible --name "^Tamrick Cairnholder\$" >/dev/null 2>&1 || fail "a question followed Cancel"
shot albumexport-5-cancelled
focus "$main"; keys alt+f h; window "HTML Properties"; shot albumexport-6-menus-again
keys Escape
stop_program
STEPS

page=$work/page/album.html
cp "$page" "$out/album.html" && cp "$work"/page/*.jpg "$work"/page/*.png "$work"/page/*.gif "$out/" || fail "no page was written"
[ "$(grep -c '<td ' "$page")" -eq 20 ] || fail "the page has not 20 cells"
[ "$(grep -c '^</tr>' "$page")" -eq 7 ] || fail "the cells are not in rows of 3"
[ -f "$work/page/image20.jpg" ] && [ ! -f "$work/page/gone.jpg" ] || fail "the thumbnails are not all made"
cmp -s "$pics/clear.png" "$work/page/clear.png" || fail "the PNG is not copied beside the page"
[ -f "$work/large/album.html" ] && [ ! -s "$work/large/album.html" ] || fail "the cancelled page is not empty"
made=$(ls "$work/large" | grep -c '^imgb') || true
[ "$made" -lt 200 ] || fail "Cancel did not stop the export"
echo "20 pictures in rows of 3, and an export of 200 cancelled after $made; screenshots in $out"
