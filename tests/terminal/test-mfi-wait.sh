# The MFI presentation's "System-Inhibited" wait before each key it holds
# up (PgDn, and F3 at the end) shows the indicator for its second without
# burning the processor: over the run the program's CPU time (getrusage of
# the finished child) stays below half of the wall time, most of which is
# the seven waits.
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

cat > "$dir/cpu.py" <<'PY'
import os, sys, time
start = time.monotonic()
pid = os.fork()
if pid == 0:
    os.execv(sys.argv[2], sys.argv[2:])
_, status, ru = os.wait4(pid, 0)
wall = time.monotonic() - start
with open(sys.argv[1] + ".part", "w") as f:
    f.write("%.3f %.3f %d\n" % (ru.ru_utime + ru.ru_stime, wall,
                                os.waitstatus_to_exitcode(status)))
os.rename(sys.argv[1] + ".part", sys.argv[1])
PY
rz_launch "cd '$dir' && LANG=C.UTF-8 LC_ALL=C.UTF-8 RERIZUD_MODE=2 python3 cpu.py times '$RERIZUD'; sleep 60"
rz_keys Enter
tmux -L "$sock" send-keys -t t PageDown PageDown PageDown PageDown PageDown PageDown F3
sleep 0.5
rz_screen | grep -q "System-Inhibited" ||
    { echo "the indicator is not shown during the wait"; rz_screen; exit 1; }
for i in $(seq 1 300); do [ -s "$dir/times" ] && break; sleep 0.05; done
[ -s "$dir/times" ] || { echo "the program did not end after F3"; rz_screen; exit 1; }
read -r cpu wall rc < "$dir/times"
[ "$rc" = 0 ] || { echo "exit code $rc"; exit 1; }
awk -v c="$cpu" -v w="$wall" 'BEGIN { exit !(w >= 7 && c < w / 2) }' ||
    { echo "over $wall s of waits the program used $cpu s of the processor"; exit 1; }
rz_modes_are "at the end" "$RZ_GIVEN"
