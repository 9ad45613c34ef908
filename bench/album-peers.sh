#!/bin/sh
# The album's first screen and jump to the end beside two other picture
# viewers (the Debian packages gthumb and gwenview; a missing one is said
# and skipped), on the same virtual screen (1280 by 1024, openbox), window
# size and files, one program at a time, three runs each, cold (fresh HOME
# and empty XDG_CACHE_HOME) and warm (the HOME of the cold run).
#
# Each program is already running and showing an empty album or folder.
# The screen is recorded with ffmpeg (x11grab, 25 frames a second); a screen
# is complete where the first still period of a second or more begins
# (freezedetect) after the key: for ours Down in the tree, which selects the
# album, for the peers the location typed and Return, which opens the
# pictures' folder. The jump to the end: End for the peers, the bar dragged
# down for ours. Peak RSS (VmHWM) and CPU seconds come from /proc.
#
# Usage: album-peers.sh <cairnholder> <albumbench folder> <output folder>
# (the folder albumbench made its pictures and documents in).
set -eu
program=$(realpath "$1")
bench=$(realpath "$2")
out=$3
mkdir -p "$out"
pictures=$bench/pictures
[ -f "$bench/album2000.cnh" ] || { echo "run albumbench first: no $bench/album2000.cnh" >&2; exit 1; }
for tool in Xvfb openbox xdotool ffmpeg; do
    command -v $tool >/dev/null || { echo "needs $tool" >&2; exit 1; }
done
# The 2,000 distinct photos, in a folder of their own for the peers.
peerdir=$bench/peers
if [ ! -d "$peerdir" ]; then
    mkdir -p "$peerdir"
    for n in $(seq -w 1 2000); do ln "$pictures/photo0$n.jpg" "$peerdir/" 2>/dev/null || true; done
fi
empty=$bench/empty
mkdir -p "$empty"

display=:77
ticks=$(getconf CLK_TCK)

# Seconds since the recording began.
now() { date +%s.%N; }

# The first still second after $2 seconds into recording $1.
still_after() {
    ffmpeg -hide_banner -nostats -i "$1" -vf "freezedetect=n=0.003:d=1" -map 0:v -f null - 2>&1 |
        awk -v after="$2" '/freeze_start/ { t = $NF + 0; if (t >= after) { print t - after; exit } }'
}

# One run: name, mode (cold or warm), home.
run() {
    name=$1 mode=$2 home=$3
    Xvfb $display -screen 0 1280x1024x24 >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
    export DISPLAY=$display HOME=$home XDG_CACHE_HOME=$home/.cache XDG_CONFIG_HOME=$home/.config
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    case $name in
    cairnholder)
        mkdir -p "$XDG_CONFIG_HOME/Tamrick"
        printf '[General]\nTutorial=False\n' > "$XDG_CONFIG_HOME/Tamrick/Cairnholder 1.0.ini"
        "$program" "$bench/album2000.cnh" >/dev/null 2>&1 & ;;
    gthumb) gthumb "$empty" >/dev/null 2>&1 & ;;
    gwenview) gwenview "$empty" >/dev/null 2>&1 & ;;
    esac
    pid=$!
    sleep 6
    wid=$(xdotool search --pid $pid --onlyvisible 2>/dev/null | tail -1)
    xdotool windowmove --sync "$wid" 0 0 windowsize --sync "$wid" 1280 1024 windowactivate --sync "$wid" 2>/dev/null || true
    if [ $name = cairnholder ]; then
        # The empty album selected in the tree; Down then selects the photos.
        xdotool mousemove 40 80 click 1 key Home Down
    fi
    sleep 2
    ffmpeg -hide_banner -loglevel error -f x11grab -framerate 25 -video_size 1280x1024 -i $display \
        -c:v libx264 -preset ultrafast -qp 0 "$out/$name-$mode.mkv" &
    rec=$!
    start=$(now)
    sleep 1
    key=$(echo "$(now) - $start" | bc)
    if [ $name = cairnholder ]; then
        xdotool key Down
    else
        xdotool key ctrl+l
        xdotool type --delay 5 "$peerdir"
        xdotool key Return
    fi
    sleep 15
    jump=$(echo "$(now) - $start" | bc)
    if [ $name = cairnholder ]; then
        # The bar, at the pane's right edge, dragged from top to bottom.
        xdotool mousemove 1262 120 mousedown 1 mousemove 1262 1000 sleep 0.2 mouseup 1
    else
        xdotool key End
    fi
    sleep 10
    peak=$(awk '/VmHWM/ { print int($2 / 1024) }' /proc/$pid/status)
    cpu=$(awk -v t=$ticks '{ printf "%.1f", ($14 + $15) / t }' /proc/$pid/stat)
    kill -INT $rec; wait $rec 2>/dev/null || true
    kill $pid $wm 2>/dev/null || true
    wait $pid 2>/dev/null || true
    kill $xvfb; wait $xvfb 2>/dev/null || true
    first=$(still_after "$out/$name-$mode.mkv" "$key")
    last=$(still_after "$out/$name-$mode.mkv" "$jump")
    printf '%-12s %-4s first screen %6s s  end %6s s  peak %5s MB  cpu %6s s\n' \
        $name $mode "${first:-?}" "${last:-?}" "$peak" "$cpu"
}

echo "$(nproc) cores"
for name in cairnholder gthumb gwenview; do
    if [ $name != cairnholder ] && ! command -v $name >/dev/null; then
        echo "$name is not installed (apt-get install $name): skipped"
        continue
    fi
    for i in 1 2 3; do
        home=$(mktemp -d)
        run $name cold "$home"
        run $name warm "$home"
        rm -rf "$home"
    done
done
