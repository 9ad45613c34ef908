# What the scripts on a virtual display share. A script sources it as
#   . "$(dirname "$0")/../support/xvfb_helpers.sh"; xvfb_home "$@"
# and the steps it gives on_display see it again.
export XVFB_HELPERS="${XVFB_HELPERS:-$(cd "$(dirname "$0")/../support" && pwd)/xvfb_helpers.sh}"

# Document text: the file's field mark and the pilcrow of field definitions.
s='‡information splitter‡'
p='¶'

fail() { echo "$1" >&2; exit 1; }

# From a script's arguments (the program, an example document when there
# are three, the output folder): a fresh home removed on exit, with the
# tutorial off and the real display platform; doc is the document the
# program opens, the example copied there.
xvfb_home() {
    program=$(realpath "$1")
    eval "out=\${$#}"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    doc=$work/doc.cnh
    mkdir -p "$out" "$work/config/Tamrick"
    printf '[General]\nTutorial=False\n' > "$work/config/Tamrick/Cairnholder 1.0.ini"
    [ $# -lt 3 ] || cp "$2" "$doc"
    unset QT_QPA_PLATFORM
    export program out work doc XDG_CONFIG_HOME="$work/config"
}

# Runs the steps on standard input on a new virtual display (1024 by 768,
# or the screen XVFB_SCREEN gives as WxHxDepth); any failing step ends them.
# The search for a free display starts at a number of this process's own,
# so that two runs started at once do not both take the first free one.
on_display() {
    xvfb-run -a -n $((100 + $$ % 400)) -s "-screen 0 ${XVFB_SCREEN:-1024x768x24}" sh -c 'set -e; . "$XVFB_HELPERS"; eval "$1"' sh "$(cat)"
}

# Steps: keys pressed, text typed, a click in a window (at a point from its
# top left; button $4, or the left), each with a moment for the program to
# follow; a window given the focus, which with no window manager does not
# come back by itself; a picture of the screen.
keys() { xdotool key "$@"; sleep 0.4; }
typed() { xdotool type --delay 20 "$1"; }
click() { xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"; sleep 0.3; }
focus() { xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true; }
shot() { sleep 0.3; import -window root "$out/$1.png"; }

# Waits up to 10 s for a shown window whose whole title is $1, leaves its id
# in wid and focuses it.
window() {
    i=0
    until wid=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1) && [ -n "$wid" ]; do
        i=$((i + 1)); [ $i -lt 100 ] || fail "no window \"$1\""
        sleep 0.1
    done
    sleep 0.3
    focus "$wid"
}

# Waits up to 5 s for no window to have the whole title $1.
gone() {
    i=0
    while xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
        i=$((i + 1)); [ $i -lt 50 ] || fail "window \"$1\" still open"
        sleep 0.1
    done
}

# Waits up to 5 s for the program to end; kills it and fails when it does not.
ended() {
    i=0
    while kill -0 "$pid" 2>/dev/null; do
        i=$((i + 1)); [ $i -lt 50 ] || { kill "$pid"; fail "the program is still running"; }
        sleep 0.1
    done
}

# Starts the program on doc, its process in pid, and waits for the main
# window, its id in main.
open_doc() {
    "$program" "$doc" &
    pid=$!
    window "doc.cnh - Tamrick Cairnholder"
    main=$wid
    sleep 0.2
    xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
}

# Saves with Ctrl+S when $1 is "save", then ends the program.
stop_program() {
    [ "${1:-}" != save ] || { keys ctrl+s; sleep 0.3; }
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# Adds a page with Insert and the key $1 and names it $2.
add_page() {
    keys alt+i
    keys "$1"
    typed "$2"
    keys Return
}

# A line of a document for a node: id, parent, name, kind, "level,index",
# then the line that ends it ($6, or the end of the package).
node() { printf '%s\n' "$1$s$2$s$3$s$4$s$5$s$s" "${6:-‡end of package‡}"; }

# The start of a document whose root holds one List, "Books", with $1
# columns and $2 entries; columns and the entries' cells follow, each with
# its own line, then the end of the package.
books_list_start() {
    node FolderMain "" "New Store" Normal 0,1
    node List1 FolderMain Books NewList 1,2 '‡information related to the node‡'
    printf '%s\n' "$1$s$2$s"
}
# A column of the list: name, definition (its pilcrows included), width;
# the cells of one entry.
column() { printf '%s\n' "$1$s$2$s$3$s"; }
cells() { for cell; do printf '%s\n' "$cell$s"; done; }

# An album of the root: key, name, tag, then its pictures' paths, each
# titled with its file name.
album() {
    key=$1 name=$2 tag=$3
    shift 3
    node "$key" FolderMain "$name" NewAlbum "$tag" '‡information related to the node‡' | head -1
    echo '‡information related to the node‡'
    for path; do printf '%s\n' "$path$s$(basename "$path")$s"; done
    echo '‡end of package‡'
}

# Opens doc with the main window at the top left, 900 by 600, and its list,
# the root's only child, shown.
open_list() {
    open_doc
    xdotool windowmove --sync "$main" 0 0 windowsize --sync "$main" 900 600 >/dev/null 2>&1 || true
    sleep 0.3
    click "$main" 40 80
    keys Home Down
}
