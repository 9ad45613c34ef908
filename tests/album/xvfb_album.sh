#!/bin/sh
# As a user would: an album of seven pictures (one missing) three columns
# wide, a click and a right-click; 2,000 pictures scrolled to the end, which
# fills with pictures; full-size windows of four shapes and a missing one;
# list mode, a row's preview beside the note box, a right-click. Screenshots
# go to the output folder.
# Usage: xvfb_album.sh <program> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"
export XDG_CACHE_HOME="$work/cache" XVFB_SCREEN=1280x1024x24

pics=$work/pictures
mkdir -p "$pics"
for n in 1 2 3 4 5 6; do
    convert -size 400x300 xc:steelblue -fill white -gravity center -font DejaVu-Sans -pointsize 160 \
        -annotate 0 "$n" "$pics/$n.jpg"
done
convert -size 400x300 xc:red "$pics/red.jpg"
for n in $(seq 1 2000); do ln "$pics/red.jpg" "$pics/r$n.jpg"; done
for size in 640x480 50x40 1000x3000 2560x1024; do convert -size $size gradient:khaki-teal "$pics/$size.png"; done

{
    node FolderMain "" "New Store" Normal 0,1
    album Album1 Numbers 1,2 $(for n in 1 2 3 4 5 6 7; do echo "$pics/$n.jpg"; done)
    album Album2 Many 2,3 $(for n in $(seq 1 2000); do echo "$pics/r$n.jpg"; done)
    album Album3 Sizes 3,4 $(for n in 640x480 50x40 1000x3000 2560x1024 gone; do echo "$pics/$n.png"; done)
} > "$doc"

# The share of a region of a screenshot (WxH+X+Y) in a colour (within $4 %).
share() {
    convert "$out/$1.png" -crop "$2" +repage -fuzz "${4:-0}%" -fill black +opaque "$3" -fill white -opaque "$3" \
        -format '%[fx:mean]' info:
}

on_display <<'STEPS'
# Double-clicks the cell at x y and reads the full-size window (the active
# one; with no window manager to tell, the one shown besides the main one):
# W H X Y within a pixel and the caption given. Esc closes it.
expect_full() {
    xdotool mousemove --window "$main" "$1" "$2" click --repeat 2 --delay 80 1
    sleep 1
    w=$(xdotool getactivewindow 2>/dev/null || xdotool search --onlyvisible --name . | grep -vx "$main" | tail -1)
    eval "$(xdotool getwindowgeometry --shell "$w")"
    echo "$WIDTH x $HEIGHT at $X, $Y: $(xdotool getwindowname "$w")"
    echo "$WIDTH $HEIGHT $X $Y $3 $4 $5 $6" | awk '{ for (i = 1; i <= 4; i++) if (($i - $(i + 4))^2 > 1) exit 1 }' &&
        [ "$(xdotool getwindowname "$w")" = "$7" ] || fail "not $3 x $4 at $5, $6: $7"
    focus "$w"
    keys Escape
    gone "$7"
    focus "$main"
}
open_doc
xdotool windowmove --sync "$main" 0 0 windowsize --sync "$main" 820 640 >/dev/null 2>&1 || true; sleep 0.5
click "$main" 40 80; keys Home Down; sleep 1; shot album-1-grid
click "$main" 420 180; shot album-2-click
click "$main" 580 180 3; shot album-3-right-click; keys Escape
# The clicks gave the surface the keys: back to the tree for the next album.
click "$main" 40 80; keys Down; sleep 1; shot album-4-many
# The bar's slider, dragged from the top of the bar to its bottom.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 800)) $((Y + 150)) mousedown 1 mousemove $((X + 800)) $((Y + 620)) sleep 0.2 mouseup 1
sleep 2; shot album-5-end
keys Down; sleep 1
expect_full 306 178 640 480 320 272 "640x480.png - Tamrick Cairnholder"
expect_full 466 178 113 113 583 455 "50x40.png - Tamrick Cairnholder"
expect_full 626 178 297 891 492 67 "1000x3000.png  (30% of the real size) - Tamrick Cairnholder"
expect_full 306 338 1247 499 17 263 "2560x1024.png  (49% of the real size) - Tamrick Cairnholder"
expect_full 466 338 514 352 383 336 "Full Display"
# The mode button; its question answered Yes.
click "$main" 314 85; window "Toggle the mode"; shot album-6-mode-question
keys Return; gone "Toggle the mode"; focus "$main"; sleep 0.5
click "$main" 275 115; sleep 0.5; shot album-7-list-row
click "$main" 475 115 3; shot album-8-list-menu; keys Escape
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
# The preview, right of the note box, shows the clicked row's gradient.
white=$(share album-7-list-row 90x90+725+525 white 2)
awk "BEGIN { exit !($white < 0.7) }" || fail "the preview shows no picture ($white white)"
echo "grid, click, right-click, the end of 2,000 pictures, five full-size windows and the list; screenshots in $out"
