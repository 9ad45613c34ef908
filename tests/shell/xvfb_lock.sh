#!/bin/sh
# As a user would, on a virtual X display: sets a password with Ctrl+P,
# locks with Ctrl+L, unlocks with a wrong and then the right password, locks
# again and cancels the lock dialog with Esc, which must end the program.
# The next start asks for the password before any main window shows. A
# screenshot of each step is left in the output folder.
# Usage: xvfb_lock.sh <program> <output folder>
set -eu
. "$(dirname "$0")/../support/xvfb_helpers.sh"
xvfb_home "$@"

on_display <<'STEPS'
untitled="Untitled - Tamrick Cairnholder"
main_hidden() { ! xdotool search --onlyvisible --name "^$untitled\$" >/dev/null 2>&1 || fail "$1"; }
# The lock dialog, once shown, answered with the password $1.
unlock() { window "Tamrick Cairnholder"; typed "$1"; keys Return; }

"$program" & pid=$!
window "$untitled"
keys ctrl+p
window "Set Password"
typed pw1; xdotool key Tab; typed pw1; keys Return
window "$untitled"
keys ctrl+l
window "Tamrick Cairnholder"
shot step-1-locked
main_hidden "the main window stays visible while locked"
unlock pw2
shot step-2-wrong-password
keys Return
unlock pw1
window "$untitled"
shot step-3-unlocked
keys ctrl+l
window "Tamrick Cairnholder"
xdotool key Escape
ended

# Locked at exit: the next start asks first.
"$program" & pid=$!
window "Tamrick Cairnholder"
shot step-4-start-locked
main_hidden "the main window shows before the password"
unlock pw1
window "$untitled"
shot step-5-start-unlocked
keys alt+f; keys x
window "Tamrick Cairnholder"
xdotool key Return
ended
STEPS
echo "lock checked; screenshots in $out"
