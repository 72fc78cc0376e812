# Files that are not what they seem, in a real terminal. A FIFO as the
# library is Error 12 at once; a FIFO where a :FILEEDIT file should be is
# OPENERR at once, and the program goes on; a file of mode 0444 is not
# saved, and the user is told. Each run stands under timeout, so that a
# program that waits on a FIFO fails the test instead of holding it.
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

# the library is a FIFO
mkdir "$dir/pipe"
mkfifo "$dir/pipe/RERIZUD.PAN"
rz_launch "cd '$dir/pipe' && LANG=C.UTF-8 timeout --foreground 10 '$RERIZUD'; echo \$? > rc; sleep 60"
rz_keys Enter
rz_wait_file "$dir/pipe/rc"
rz_screen | grep -q "Error 12" || { echo "no Error 12 for a FIFO library"; rz_screen; exit 1; }
[ "$(cat "$dir/pipe/rc")" = 12 ] ||
    { echo "a FIFO library: exit code $(cat "$dir/pipe/rc"), not 12"; exit 1; }
rz_stop

mkdir -p "$dir/panels"
cat > "$dir/panels/START.UIA" <<'P'
:PANELTITLE Notes
:FILEEDIT 1 NOTES.TXT
:PROCESS
:IFKEY F2 :FILESAVE 1 NOTES.TXT
:IFKEY F3 :QUIT
:ENDPANEL
P
"$RZPAN" build "$dir/panels" -o "$dir/RERIZUD.PAN" > /dev/null || exit 1

# the :FILEEDIT file is a FIFO
mkfifo "$dir/NOTES.TXT"
rz_launch "cd '$dir' && LANG=C.UTF-8 timeout --foreground 10 '$RERIZUD'; echo \$? > rc; sleep 60"
rz_keys Enter
rz_screen | grep -q "OPENERR" || { echo "no OPENERR for a FIFO to edit"; rz_screen; exit 1; }
[ -e "$dir/rc" ] && { echo "the program ended ($(cat "$dir/rc"))"; exit 1; }
[ -p "$dir/NOTES.TXT" ] || { echo "the FIFO was replaced"; exit 1; }
rz_stop
rm -f "$dir/rc" "$dir/NOTES.TXT"

# the file may not be written
printf 'read only\n' > "$dir/NOTES.TXT"
chmod 0444 "$dir/NOTES.TXT"
rz_launch "cd '$dir' && LANG=C.UTF-8 timeout --foreground 20 '$RERIZUD'; echo \$? > rc; sleep 60"
rz_keys Enter X F2
rz_screen | grep -q "File NOTES.TXT was not saved" ||
    { echo "the refused save was not reported"; rz_screen; exit 1; }
[ "$(cat "$dir/NOTES.TXT")" = "read only" ] || { echo "the file of mode 0444 changed"; exit 1; }
[ "$(stat -c %a "$dir/NOTES.TXT")" = 444 ] || { echo "its mode changed"; exit 1; }
left=$(cd "$dir" && ls -A | grep -v -x -e NOTES.TXT -e RERIZUD.PAN -e panels -e pipe)
[ -z "$left" ] || { echo "files left beside it: $left"; exit 1; }
rz_keys Enter F3
rz_wait_file "$dir/rc"
[ "$(cat "$dir/rc")" = 0 ] || { echo "exit code $(cat "$dir/rc")"; exit 1; }
rz_modes_are "at the end" "$RZ_GIVEN"
