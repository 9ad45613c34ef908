#!/bin/sh
# As a user would: opens an album of seven numbered pictures (the seventh
# missing) with the window three columns wide, clicks one and right-clicks
# another, then opens an album of 2,000 pictures and drags its bar to the
# bottom: the last screen fills with pictures. Screenshots go to the output
# folder.
# Usage: xvfb_album.sh <program> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"
export XDG_CACHE_HOME="$work/cache"

pics=$work/pictures
mkdir -p "$pics"
for n in 1 2 3 4 5 6; do
    convert -size 400x300 xc:steelblue -fill white -gravity center -font DejaVu-Sans -pointsize 160 \
        -annotate 0 "$n" "$pics/$n.jpg"
done
convert -size 400x300 xc:red "$pics/red.jpg"
for n in $(seq 1 2000); do ln "$pics/red.jpg" "$pics/r$n.jpg"; done

{
    node FolderMain "" "New Store" Normal 0,1
    album Album1 Numbers 1,2 $(for n in 1 2 3 4 5 6 7; do echo "$pics/$n.jpg"; done)
    album Album2 Many 2,3 $(for n in $(seq 1 2000); do echo "$pics/r$n.jpg"; done)
} > "$doc"

# The share of a region of a screenshot (WxH+X+Y) in a colour (within $4 %).
share() {
    convert "$out/$1.png" -crop "$2" +repage -fuzz "${4:-0}%" -fill black +opaque "$3" -fill white -opaque "$3" \
        -format '%[fx:mean]' info:
}

on_display <<'STEPS'
open_doc
xdotool windowmove --sync "$main" 0 0 windowsize --sync "$main" 820 640 >/dev/null 2>&1 || true
sleep 0.5
click "$main" 40 80
keys Home Down
sleep 1
shot album-1-grid
click "$main" 420 180
shot album-2-click
click "$main" 580 180 3
shot album-3-right-click
keys Escape
# The clicks gave the surface the keys: back to the tree for the next album.
click "$main" 40 80
keys Down
sleep 1
shot album-4-many
# The bar's slider, dragged from the top of the bar to its bottom.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 800)) $((Y + 150)) mousedown 1 mousemove $((X + 800)) $((Y + 620)) sleep 0.2 mouseup 1
sleep 2
shot album-5-end
stop_program
STEPS
# The pane, under its toolbar and left of its bar: no cell left undecoded
# (the grey box), and the last screen red with pictures.
pane=570x410+226+98
for shot in album-1-grid album-5-end; do
    # (a text's edge may have a pixel of that grey, a box has 12,288)
    awk "BEGIN { exit !($(share $shot $pane 'rgb(200,200,200)') < 0.001) }" || fail "$shot shows cells not decoded"
done
red=$(share album-5-end $pane red 6)
awk "BEGIN { exit !($red > 0.3) }" || fail "the last screen is not filled ($red red)"
echo "grid, click, right-click and the end of 2,000 pictures; screenshots in $out"
