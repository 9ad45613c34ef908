#!/bin/sh
# Fails, naming the file and the line, on any include under src/ of a
# folder beside or above the including file's own, and on a folder of src/
# the layer table leaves out.
# Usage: check_layers.sh SRC_DIR LAYER...  (each LAYER the folders of one
# layer, separated by spaces, top down; files at the top of SRC_DIR may
# include any folder)
set -eu
src=$1
shift
levels=
n=0
for layer in "$@"; do
  n=$((n + 1))
  for folder in $layer; do levels="$levels $folder=$n"; done
done
status=0
cd "$src"
for folder in */; do
  folder=${folder%/}
  case "$levels " in
    *" $folder="*) ;;
    *) echo "src/$folder: a folder the layer table does not name"; status=1 ;;
  esac
done
find . \( -name '*.h' -o -name '*.cpp' \) -exec awk -v levels="$levels" '
BEGIN {
  n = split(levels, pairs, " ")
  for (i = 1; i <= n; i++) { split(pairs[i], kv, "="); level[kv[1]] = kv[2] }
}
/^[ \t]*#[ \t]*include[ \t]*"[^"\/]+\// {
  file = substr(FILENAME, 3)
  own = index(file, "/") ? substr(file, 1, index(file, "/") - 1) : ""
  match($0, /"[^"\/]+\//)
  used = substr($0, RSTART + 1, RLENGTH - 2)
  if (own == "" || used == own || !(used in level) || level[used] > level[own]) next
  where = level[used] == level[own] ? "beside" : "above"
  printf "src/%s:%d: includes %s/, a folder %s %s/\n", file, FNR, used, where, own
  bad = 1
}
END { exit bad }' {} + || status=1
exit $status
