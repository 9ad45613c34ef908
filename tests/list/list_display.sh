# What the list tests on a virtual display share, beside ../support/xvfb_helpers.sh.
# A script sources it and reads its arguments with
#   . "$(dirname "$0")/list_display.sh"; list_home "$@"
# and the commands it runs on the display see it again.
. "${XVFB_HELPERS:=$(cd "$(dirname "$0")/../support" && pwd)/xvfb_helpers.sh}"
export XVFB_HELPERS LIST_DISPLAY="${LIST_DISPLAY:-$(cd "$(dirname "$0")" && pwd)/list_display.sh}"

# The program and output folder from the arguments, a fresh home, and doc,
# the document the script writes and the program opens.
list_home() {
    program=$1 out=$2
    xvfb_home "$out"
    doc=$work/doc.cnh
}

# A column of the list: name, definition (its pilcrows included), width;
# and the cells of one entry.
column() { printf '%s%s%s%s%s%s\n' "$1" "$s" "$2" "$s" "$3" "$s"; }
cells() { for cell; do printf '%s%s\n' "$cell" "$s"; done; }

# Runs the commands on standard input on a virtual display, with the program
# open on doc and the list shown in its window (id in wid); then ends the
# program and keeps the document as saved.cnh.
on_display() {
    xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
        program=$1 doc=$2 out=$3
        . "$LIST_DISPLAY"
        "$program" "$doc" &
        pid=$!
        wait_for "^doc.cnh - Tamrick Cairnholder\$" || exit 1
        sleep 0.5
        xdotool windowmove --sync "$wid" 0 0 windowsize --sync "$wid" 900 600 >/dev/null 2>&1 || true
        xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
        sleep 0.3
        # The list is the root'"'"'s only child: the second row of the tree.
        xdotool mousemove --window "$wid" 40 80 click 1
        xdotool key Home Down
        sleep 0.5
        eval "$4"
        kill "$pid"; wait "$pid" 2>/dev/null || true
    ' sh "$program" "$doc" "$out" "$(cat)"
    cp "$doc" "$out/saved.cnh"
}

# The id of the shown window with this exact title, focused, once it is
# there (for up to ten seconds).
window() {
    i=0
    until w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1) && [ -n "$w" ]; do
        i=$((i + 1)); [ $i -lt 100 ] || { echo "no window $1" >&2; return 1; }
        sleep 0.1
    done
    sleep 0.3
    xdotool windowfocus --sync "$w" >/dev/null 2>&1 || true
    echo "$w"
}
# A click at a point of a window, keys pressed, each with a moment for the
# program to answer; a window focused; a screenshot of the display.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.2; }
keys() { xdotool key "$@"; sleep 0.3; }
focus() { xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true; }
shot() { sleep 0.3; import -window root "$out/$1.png"; }
