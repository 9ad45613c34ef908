# What the tests on a virtual display share. Each script sources it as
#   export XVFB_HELPERS="$(cd "$(dirname "$0")/../support" && pwd)/xvfb_helpers.sh"
#   . "$XVFB_HELPERS"
# and the script it runs under xvfb-run sources it again from XVFB_HELPERS.

# A fresh home for one run: a work folder removed on exit, settings with the
# tutorial off, the real display platform, and the output folder made.
xvfb_home() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$1" "$work/config/Tamrick"
    printf '[General]\nTutorial=False\n' > "$work/config/Tamrick/Cairnholder 1.0.ini"
    unset QT_QPA_PLATFORM
    export XDG_CONFIG_HOME="$work/config"
}

# Waits up to 10 s for a window whose title matches $1 (with $2 "--onlyvisible":
# one that is shown); its id is left in wid.
wait_for() {
    i=0
    while [ $i -lt 100 ]; do
        wid=$(xdotool search ${2:-} --name "$1" 2>/dev/null | head -1) && [ -n "$wid" ] && return 0
        sleep 0.1
        i=$((i + 1))
    done
    echo "no window \"$1\"" >&2
    return 1
}

# Waits up to 5 s for process $1 to end; kills it and fails when it does not.
ended() {
    i=0
    while kill -0 "$1" 2>/dev/null; do
        i=$((i + 1))
        [ $i -lt 50 ] || { echo "the program is still running" >&2; kill "$1"; return 1; }
        sleep 0.1
    done
}

# Document text: the file's field mark and the pilcrow of field definitions.
s='‡information splitter‡'
p='¶'

# The start of a document whose root holds one List, "Books", with the given
# number of columns and entries; the columns and the entries' cells follow,
# then "‡end of package‡".
books_list_start() {
    printf 'FolderMain%s%sNew Store%sNormal%s0,1%s%s\n‡end of package‡\n' "$s" "$s" "$s" "$s" "$s" "$s"
    printf 'List1%sFolderMain%sBooks%sNewList%s1,2%s%s\n‡information related to the node‡\n' "$s" "$s" "$s" "$s" "$s" "$s"
    printf '%s%s%s%s\n' "$1" "$s" "$2" "$s"
}
