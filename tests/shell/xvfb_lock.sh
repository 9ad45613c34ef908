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
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME="$work/config"

xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    program=$1 out=$2
    wait_for() {
        i=0
        while [ $i -lt 100 ]; do
            wid=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$wid" ] && return 0
            sleep 0.1
            i=$((i + 1))
        done
        echo "no window \"$1\"" >&2
        return 1
    }
    gone() {
        i=0
        while [ $i -lt 50 ]; do
            kill -0 "$1" 2>/dev/null || return 0
            sleep 0.1
            i=$((i + 1))
        done
        echo "the program is still running with no window" >&2
        kill "$1" 2>/dev/null || true
        return 1
    }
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
    wait_for "^Untitled - Tamrick Cairnholder\$"; main=$wid
    wait_for "^Learn Cairnholder in 5 minutes\$"
    shot step-0-first-start
    focus "$wid"
    xdotool key Escape
    sleep 0.3
    focus "$main"
    xdotool key ctrl+p
    wait_for "^Set Password\$"
    focus "$wid"
    xdotool type --delay 30 "pw1"
    xdotool key Tab
    xdotool type --delay 30 "pw1"
    xdotool key Return
    sleep 0.5
    focus "$main"
    xdotool key ctrl+l
    wait_for "^Tamrick Cairnholder\$"; lock=$wid
    shot step-1-locked
    main_hidden "the main window stays visible while locked"
    enter "$lock" "pw2"
    sleep 0.2
    shot step-2-wrong-password
    xdotool key Return
    sleep 0.3
    enter "$lock" "pw1"
    wait_for "^Untitled - Tamrick Cairnholder\$"
    shot step-3-unlocked
    focus "$main"
    xdotool key ctrl+l
    wait_for "^Tamrick Cairnholder\$"
    focus "$wid"
    xdotool key Escape
    gone "$pid"

    # Locked at exit: the next start asks first (and without the tutorial).
    sed -i "s/^Tutorial=.*/Tutorial=False/" "$XDG_CONFIG_HOME/Tamrick/Cairnholder 1.0.ini"
    "$program" &
    pid=$!
    wait_for "^Tamrick Cairnholder\$"; lock=$wid
    shot step-4-start-locked
    main_hidden "the main window shows before the password"
    enter "$lock" "pw1"
    wait_for "^Untitled - Tamrick Cairnholder\$"; main=$wid
    shot step-5-start-unlocked
    focus "$main"
    xdotool key alt+f
    sleep 0.3
    xdotool key x
    wait_for "^Tamrick Cairnholder\$"
    focus "$wid"
    xdotool key Return
    gone "$pid"
    echo "lock checked; screenshots in $out"
' sh "$program" "$out"
