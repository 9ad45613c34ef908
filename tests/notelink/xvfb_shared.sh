# What the note and link tests on a virtual display share, on top of
# ../support/xvfb_helpers.sh. Each script sources it as
#   export XVFB_SHARED="$(cd "$(dirname "$0")" && pwd)/xvfb_shared.sh"
#   . "$XVFB_SHARED"
# and the steps it runs with on_display source it again from XVFB_SHARED.
export XVFB_HELPERS="$(dirname "$XVFB_SHARED")/../support/xvfb_helpers.sh"
. "$XVFB_HELPERS"

# From a script's arguments (program, example document, output folder): a
# fresh home, the example copied to $work/doc.cnh, all exported for the steps.
page_home() {
    program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
    out=$3
    xvfb_home "$out"
    cp "$2" "$work/doc.cnh"
    export program out work
}

# Runs the shell steps $1 on a new virtual display.
on_display() {
    xvfb-run -a -s "-screen 0 1024x768x24" sh -c ". \"\$XVFB_SHARED\"
$1"
}

fail() {
    echo "$1" >&2
    exit 1
}

# Steps: keys pressed and a moment for the program to follow; text typed;
# a window whose whole title is $1 waited for and given a moment; a picture
# of the screen; a window given the focus, which with no window manager
# does not come back by itself.
press() { xdotool key "$@"; sleep 0.4; }
typed() { xdotool type --delay 20 "$1"; }
appear() { wait_for "^$1\$"; sleep 0.3; }
shot() { import -window root "$out/$1.png"; }
focus() { xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true; }

# Waits up to 5 s for no window to have the whole title $1.
gone() {
    i=0
    while [ $i -lt 50 ]; do
        xdotool search --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
        i=$((i + 1))
    done
    fail "window \"$1\" still open"
}

# Opens the document, then adds a page with Insert and the key $1 and
# names it $2; the window's id is left in main, the program's in pid.
start_with_page() {
    "$program" "$work/doc.cnh" &
    pid=$!
    wait_for "^doc.cnh - Tamrick Cairnholder\$"
    main=$wid
    sleep 0.5
    xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
    focus "$main"
    press alt+i
    press "$1"
    typed "$2"
    press Return
}

# Saves with Ctrl+S when $1 is "save", then ends the program.
stop_program() {
    [ "${1:-}" != save ] || { press ctrl+s; sleep 0.3; }
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
