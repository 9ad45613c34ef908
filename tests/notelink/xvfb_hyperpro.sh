#!/bin/sh
# As a user would: on a virtual X display, adds a hyperlink node, opens
# Edit > Properties, empties the name and presses Enter (refused with a
# message), types a new name, presses Enter again and saves. Screenshots
# of each step are left in the output folder.
# Usage: xvfb_hyperpro.sh <program> <example.cnh> <output folder>
set -eu
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
example=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/config/Tamrick"
printf '[General]\nTutorial=False\n' > "$work/config/Tamrick/Cairnholder 1.0.ini"
cp "$example" "$work/doc.cnh"
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME="$work/config"

xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    program=$1 doc=$2 out=$3
    wait_for() {
        i=0
        while [ $i -lt 100 ]; do
            wid=$(xdotool search --name "$1" 2>/dev/null | head -1) && [ -n "$wid" ] && return 0
            sleep 0.1
            i=$((i + 1))
        done
        echo "no window \"$1\"" >&2
        return 1
    }
    "$program" "$doc" &
    pid=$!
    wait_for "^doc.cnh - Tamrick Cairnholder\$"
    main=$wid
    sleep 0.3
    xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
    xdotool windowfocus --sync "$main" >/dev/null 2>&1 || true
    xdotool key alt+i
    sleep 0.3
    xdotool key h
    sleep 0.5
    xdotool type --delay 20 "Links"
    xdotool key Return
    sleep 0.4

    xdotool key alt+e
    sleep 0.3
    xdotool key p
    wait_for "^Hyperlink properties\$"
    dialog=$wid
    sleep 0.3
    xdotool windowfocus --sync "$dialog" >/dev/null 2>&1 || true
    import -window root "$out/step-1-dialog.png"
    xdotool key ctrl+a BackSpace Return
    wait_for "^No name\$"
    sleep 0.2
    import -window root "$out/step-2-no-name.png"
    xdotool key Return
    sleep 0.3
    # Without a window manager the closed box leaves no window focused.
    xdotool windowfocus --sync "$dialog" >/dev/null 2>&1 || true
    xdotool type --delay 20 "Renamed links"
    sleep 0.2
    import -window root "$out/step-3-renamed.png"
    xdotool key Return
    sleep 0.5
    xdotool windowfocus --sync "$main" >/dev/null 2>&1 || true
    import -window root "$out/step-4-tree.png"
    xdotool key ctrl+s
    sleep 0.7
    kill "$pid"; wait "$pid" 2>/dev/null || true
' sh "$program" "$work/doc.cnh" "$out"

cp "$work/doc.cnh" "$out/saved.cnh"
grep -q "Renamed links" "$work/doc.cnh" || { echo "the new name was not saved" >&2; exit 1; }
echo "hyperlink renamed after a refused empty name; screenshots in $out"
