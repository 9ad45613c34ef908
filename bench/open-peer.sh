#!/bin/sh
# Opening a document as a user meets it, beside TreeLine (the Debian package
# treeline; when it is missing it is said and skipped): the whole process,
# from its start until its window is shown with the document's name in the
# title (polled every 5 ms), on the generated 10,000 and 50,000-node
# documents and the same outlines in TreeLine's format (openbench --write and
# --write-peer). Before every run another program allocates, touches and
# frees 600 MB (openbench --use-memory), as a browser or a photo tool does on
# a desktop in use. The two programs alternate, five runs each a size, on one
# virtual screen (Xvfb, 1280 by 1024, with openbox where it is installed).
# Peak RSS (VmHWM) is read when the title shows.
#
# Prints every run, then each size's medians of five, ours as a fraction of
# TreeLine's, our highest peak, and the targets: 50k at most 0.25 of TreeLine's time and
# 215 MiB, 10k at most 0.33 of TreeLine's time.
#
# Usage: open-peer.sh [BUILD_DIR [FOLDER]]  (default build and
# $TMPDIR/cairn-openpeer, where the documents are made once, about 430 MB)
set -eu
build=$(realpath "${1:-build}")
folder=${2:-${TMPDIR:-/tmp}/cairn-openpeer}
program=$build/cairnholder
openbench=$build/bench/openbench
runs=5
for tool in Xvfb xdotool; do
    command -v $tool >/dev/null || { echo "needs $tool" >&2; exit 1; }
done
[ -x "$program" ] && [ -x "$openbench" ] || { echo "build first: no $program or $openbench" >&2; exit 1; }
peer=treeline
if ! command -v $peer >/dev/null; then
    echo "$peer is not installed (apt-get install $peer): skipped"
    peer=
fi
mkdir -p "$folder"
folder=$(realpath "$folder")
for n in 10000 50000; do
    [ -f "$folder/doc$n.cnh" ] || QT_QPA_PLATFORM=offscreen "$openbench" --write $n "$folder/doc$n.cnh"
    [ -z "$peer" ] || [ -f "$folder/doc$n.trln" ] ||
        QT_QPA_PLATFORM=offscreen "$openbench" --write-peer $n "$folder/doc$n.trln"
done

home=$(mktemp -d)
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache
mkdir -p "$XDG_CONFIG_HOME/Tamrick"
printf '[General]\nTutorial=False\n' >"$XDG_CONFIG_HOME/Tamrick/Cairnholder 1.0.ini"
xvfb= wm=
stop_display() {
    [ -z "$wm" ] || kill $wm 2>/dev/null || true
    [ -z "$xvfb" ] || kill $xvfb 2>/dev/null || true
    wm= xvfb=
}
trap 'stop_display; rm -rf "$home"' EXIT
# A display of its own, numbered far from those that xvfb-run and the
# tests take (99 and down).
start_display() {
    stop_display
    number=$(( 500 + $$ % 400 ))
    while :; do
        while [ -e /tmp/.X$number-lock ] || [ -e /tmp/.X11-unix/X$number ]; do number=$((number + 1)); done
        Xvfb :$number -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb=$!
        export DISPLAY=:$number
        tries=0
        until xdotool getdisplaygeometry >/dev/null 2>&1; do
            tries=$((tries + 1))
            [ $tries -lt 50 ] || break
            sleep 0.1
        done
        [ $tries -lt 50 ] && break
        kill $xvfb 2>/dev/null || true # taken meanwhile: the next number
        number=$((number + 1))
    done
    if command -v openbox >/dev/null; then
        openbox >/dev/null 2>&1 &
        wm=$!
        sleep 1
    fi
}
start_display

now() { date +%s%N; }

# One run of a program (ours or the peer) on a document: its seconds and
# MiB in $seconds and $mib. False when it ended before showing the document.
run_once() {
    "$openbench" --use-memory 600
    start=$(now)
    if [ "$1" = ours ]; then
        "$program" "$2" >"$home/output" 2>&1 &
    else
        $peer "$2" >"$home/output" 2>&1 &
    fi
    pid=$!
    name=$(basename "$2" | sed 's/\./\\./')
    until xdotool search --onlyvisible --name "^$name" >/dev/null 2>&1; do
        if ! kill -0 $pid 2>/dev/null; then
            wait $pid 2>/dev/null || true
            return 1
        fi
        if [ $(( $(now) - start )) -gt 60000000000 ]; then
            echo "$1 showed no $2 within a minute" >&2
            kill $pid
            exit 1
        fi
        sleep 0.005
    done
    end=$(now)
    mib=$(awk '/VmHWM/ { printf "%.0f", $2 / 1024 }' /proc/$pid/status)
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    seconds=$(echo "$start $end" | awk '{ printf "%.3f", ($2 - $1) / 1e9 }')
}

# The same, with a new display where the last one was lost (another program
# on the machine may end an X server it did not start).
run() {
    for try in 1 2 3; do
        run_once "$@" && return 0
        if ! xdotool getdisplaygeometry >/dev/null 2>&1 || grep -q "could not connect" "$home/output"; then
            echo "the display was lost: a new one ($1 said: $(head -1 "$home/output"))" >&2
            start_display
            continue
        fi
        echo "$1 ended before showing $2:" >&2
        cat "$home/output" >&2
        exit 1
    done
    echo "the display was lost three times" >&2
    exit 1
}

# The middle of five numbers.
median() { printf '%s\n' "$@" | sort -n | sed -n 3p; }

# The peer's first start asks where to keep its settings; the answer is the default.
if [ -n "$peer" ]; then
    $peer "$folder/doc10000.trln" >/dev/null 2>&1 &
    pid=$!
    for second in $(seq 30); do
        sleep 1
        xdotool search --onlyvisible --name "^doc10000" >/dev/null 2>&1 && break
        # Not the document: the question, answered with Return.
        ! xdotool search --onlyvisible --pid $pid >/dev/null 2>&1 || xdotool key Return
    done
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
fi
# One run of ours too, so that both start from programs and fonts in the cache.
run ours "$folder/doc10000.cnh"

echo "$(nproc) cores; every run after 600 MB used and freed"
status=0
for n in 10000 50000; do
    ours= oursPeak= theirs=
    for i in $(seq $runs); do
        run ours "$folder/doc$n.cnh"
        ours="$ours $seconds" oursPeak="$oursPeak $mib"
        line="doc$n run $i: ours $seconds s $mib MiB"
        if [ -n "$peer" ]; then
            run peer "$folder/doc$n.trln"
            theirs="$theirs $seconds"
            line="$line, TreeLine $seconds s $mib MiB"
        fi
        echo "$line"
    done
    m=$(median $ours) p=$(printf '%s\n' $oursPeak | sort -n | tail -1)
    if [ -n "$peer" ]; then
        t=$(median $theirs)
        limit=$([ $n = 50000 ] && echo 0.25 || echo 0.33)
        ratio=$(echo "$m $t" | awk '{ printf "%.2f", $1 / $2 }')
        met=$(echo "$ratio $limit" | awk '{ print ($1 <= $2) ? "met" : "MISSED" }')
        [ $met = met ] || status=1
        echo "doc$n median: ours $m s ($p MiB), TreeLine $t s: $ratio of its time (target $limit: $met)"
    else
        echo "doc$n median: ours $m s ($p MiB)"
    fi
    if [ $n = 50000 ]; then
        met=$([ "$p" -le 215 ] && echo met || echo MISSED)
        [ $met = met ] || status=1
        echo "doc$n peak: $p MiB (target 215 MiB: $met)"
    fi
done
exit $status
