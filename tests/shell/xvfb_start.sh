#!/bin/sh
# Starts the program on a virtual X display with a fresh configuration,
# waits for the main window of a new store and the tutorial over it, and
# takes a screenshot of the whole screen.
# Usage: xvfb_start.sh <program> <screenshot.png>
set -eu
program=$1
shot=$2
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME="$config"

xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    program=$1 shot=$2
    "$program" &
    pid=$!
    found=0
    i=0
    while [ $i -lt 150 ]; do
        if xdotool search --name "^Untitled - Tamrick Cairnholder\$" >/dev/null 2>&1 &&
           xdotool search --name "^Learn Cairnholder in 5 minutes\$" >/dev/null 2>&1; then
            found=1
            break
        fi
        sleep 0.1
        i=$((i + 1))
    done
    sleep 0.5
    import -window root "$shot"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ $found -ne 1 ]; then
        echo "the main window or the tutorial did not appear" >&2
        exit 1
    fi
    echo "started; screenshot in $shot"
' sh "$program" "$shot"
