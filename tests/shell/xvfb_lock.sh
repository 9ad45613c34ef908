#!/bin/sh
# As a user would, on a virtual X display: a first start shows a new store
# with the tutorial over it, closed with Esc. Then sets a password with
# Ctrl+P, locks with Ctrl+L, unlocks with a wrong and then the right
# password, locks again and cancels the lock dialog with Esc, which must end
# the program. The next start asks for the password before any main window
# shows. A screenshot of each step is left in the output folder.
# Usage: xvfb_lock.sh <program> <output folder>
set -eu
program=$1
out=$2
export XVFB_HELPERS="$(cd "$(dirname "$0")/../support" && pwd)/xvfb_helpers.sh"
. "$XVFB_HELPERS"
xvfb_home "$out"
rm "$XDG_CONFIG_HOME/Tamrick/Cairnholder 1.0.ini" # a first start: the tutorial shows

xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    program=$1 out=$2
    . "$XVFB_HELPERS"
    shown() { wait_for "$1" --onlyvisible; }
    focus() { xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true; sleep 0.2; }
    shot() { sleep 0.3; import -window root "$out/$1.png"; }
    # Types a line into the window and presses Return.
    enter() { focus "$1"; xdotool type --delay 30 "$2"; xdotool key Return; }
    main_hidden() {
        if xdotool search --onlyvisible --name "^Untitled - Tamrick Cairnholder\$" >/dev/null 2>&1; then
            echo "$1" >&2; exit 1
        fi
    }

    "$program" &
    pid=$!
    shown "^Untitled - Tamrick Cairnholder\$"; main=$wid
    shown "^Learn Cairnholder in 5 minutes\$"
    shot step-0-first-start
    focus "$wid"
    xdotool key Escape
    sleep 0.3
    focus "$main"
    xdotool key ctrl+p
    shown "^Set Password\$"
    focus "$wid"
    xdotool type --delay 30 "pw1"
    xdotool key Tab
    xdotool type --delay 30 "pw1"
    xdotool key Return
    sleep 0.5
    focus "$main"
    xdotool key ctrl+l
    shown "^Tamrick Cairnholder\$"; lock=$wid
    shot step-1-locked
    main_hidden "the main window stays visible while locked"
    enter "$lock" "pw2"
    sleep 0.2
    shot step-2-wrong-password
    xdotool key Return
    sleep 0.3
    enter "$lock" "pw1"
    shown "^Untitled - Tamrick Cairnholder\$"
    shot step-3-unlocked
    focus "$main"
    xdotool key ctrl+l
    shown "^Tamrick Cairnholder\$"
    focus "$wid"
    xdotool key Escape
    ended "$pid"

    # Locked at exit: the next start asks first (and without the tutorial).
    sed -i "s/^Tutorial=.*/Tutorial=False/" "$XDG_CONFIG_HOME/Tamrick/Cairnholder 1.0.ini"
    "$program" &
    pid=$!
    shown "^Tamrick Cairnholder\$"; lock=$wid
    shot step-4-start-locked
    main_hidden "the main window shows before the password"
    enter "$lock" "pw1"
    shown "^Untitled - Tamrick Cairnholder\$"; main=$wid
    shot step-5-start-unlocked
    focus "$main"
    xdotool key alt+f
    sleep 0.3
    xdotool key x
    shown "^Tamrick Cairnholder\$"
    focus "$wid"
    xdotool key Return
    ended "$pid"
    echo "lock checked; screenshots in $out"
' sh "$program" "$out"
