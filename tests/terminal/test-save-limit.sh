# Saving under a file-size limit (ulimit -f 2, a 5,760-byte file): the
# program does not die of SIGXFSZ; it says the file was not saved, the file
# keeps its old text, no temporary file is left, and the program goes on.
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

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
for i in $(seq 1 80); do printf 'Note %02d: %062d\n' "$i" "$i"; done > "$dir/NOTES.TXT"
[ "$(wc -c < "$dir/NOTES.TXT")" = 5760 ] || { echo "the notes file is not 5,760 bytes"; exit 1; }
cp "$dir/NOTES.TXT" "$dir/notes.old"

rz_launch "cd '$dir' && ulimit -f 2; stty -a > before; LANG=C.UTF-8 '$RERIZUD'; echo \$? > rc; stty -a > after; sleep 60"
rz_keys Enter X F2
rz_screen | grep -q "File NOTES.TXT was not saved" ||
    { echo "the failed save was not reported"; rz_screen; exit 1; }
[ -e "$dir/rc" ] && { echo "the save ended the program ($(cat "$dir/rc"))"; exit 1; }
cmp -s "$dir/NOTES.TXT" "$dir/notes.old" || { echo "the file changed"; exit 1; }
left=$(cd "$dir" && ls -A | grep -v -x -e NOTES.TXT -e notes.old -e RERIZUD.PAN -e panels -e before)
[ -z "$left" ] || { echo "files left beside it: $left"; exit 1; }
rz_keys Enter F3
rz_wait_file "$dir/after"
[ "$(cat "$dir/rc")" = 0 ] || { echo "exit code $(cat "$dir/rc")"; exit 1; }
diff "$dir/before" "$dir/after" || { echo "the terminal's settings differ"; exit 1; }
rz_modes_are "at the end" "$RZ_GIVEN"
