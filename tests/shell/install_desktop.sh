#!/bin/sh
# Installs into a scratch prefix as a user would into ~/.local, then checks
# the files, the entry, the document type by name and by first bytes, and,
# on a virtual display, that gio open starts the program on a document.
# Exits 77 (skipped) only when a desktop tool is not installed.
# Usage: install_desktop.sh <build folder>
set -eu
build=$1
for tool in desktop-file-validate xmllint update-mime-database update-desktop-database gio \
            iconv identify xvfb-run xdotool xprop; do
    command -v "$tool" >/dev/null 2>&1 ||
        { echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"; exit 77; }
done
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
share=$prefix/share
id=org.tamrick.Cairnholder
type=application/x-cairnholder

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/cairnholder share/applications/$id.desktop share/mime/packages/$id.xml \
         share/icons/hicolor/scalable/apps/$id.svg; do
    [ -s "$prefix/$f" ] || fail "$f is not installed"
done
for size in 16 32 48 64 128; do
    got=$(identify -format %wx%h "$share/icons/hicolor/${size}x$size/apps/$id.png" 2>&1) || true
    [ "$got" = "${size}x$size" ] || fail "the ${size}x$size icon: $got"
done
desktop-file-validate "$share/applications/$id.desktop" || fail "the desktop entry is not valid"
xmllint --noout "$share/mime/packages/$id.xml" "$share/icons/hicolor/scalable/apps/$id.svg" ||
    fail "the MIME package or the icon is not well-formed"

# The desktop as it is after the README's two commands, seeing only the prefix.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_DATA_HOME="$share" XDG_DATA_DIRS="$share" XDG_CONFIG_HOME="$work/config"
export PATH="$prefix/bin:$PATH"
said=$(update-mime-database "$share/mime" 2>&1 >/dev/null)
[ -z "$said" ] || fail "update-mime-database: $said"
update-desktop-database "$share/applications" || fail "update-desktop-database failed"

# A document of one folder, its copies without an extension, in Windows-1252
# and after a byte order mark, and a text that starts like one but is not.
docs=$work/docs
mkdir -p "$docs"
S='‡information splitter‡'
printf 'FolderMain%s%sNew Store%sNormal%s0,1%sCafé%s\n‡end of package‡\n' \
    "$S" "$S" "$S" "$S" "$S" "$S" >"$docs/notes.cnh"
cp "$docs/notes.cnh" "$docs/notes"
iconv -f UTF-8 -t WINDOWS-1252 "$docs/notes.cnh" >"$docs/western"
{ printf '\357\273\277'; cat "$docs/notes.cnh"; } >"$docs/marked"
printf 'FolderMain is where a document starts\n' >"$docs/text"
content_type() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
for f in notes.cnh notes western marked; do
    got=$(content_type "$docs/$f")
    [ "$got" = "$type" ] || fail "$f is taken for \"$got\""
done
[ "$(content_type "$docs/text")" != "$type" ] || fail "a plain text is taken for a document"
gio mime "$type" | grep -q "$id\.desktop" || fail "no program for $type: $(gio mime "$type")"

xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    gio open "$1" || exit 1
    i=0
    while :; do
        wid=$(xdotool search --onlyvisible --name "^notes\.cnh - Tamrick Cairnholder\$" 2>/dev/null | head -1)
        [ -n "$wid" ] && break
        i=$((i + 1))
        [ $i -lt 150 ] || { echo "no window on notes.cnh" >&2; exit 1; }
        sleep 0.1
    done
    icons=$(xprop -id "$wid" _NET_WM_ICON | grep -c "Icon (")
    kill "$(xdotool getwindowpid "$wid")"
    [ "$icons" -eq 5 ] || { echo "the window has $icons icon sizes, not 5" >&2; exit 1; }
' sh "$docs/notes.cnh" || fail "opening notes.cnh through the desktop"
echo "installed into $prefix; notes.cnh opened through $id.desktop"
