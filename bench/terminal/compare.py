#!/usr/bin/env python3
"""rerizud beside dialog and whiptail: the same 20-item menu and the same keys
at 80 x 25 with TERM=xterm-256color, in one run, and the bytes of further
rerizud operations.

    compare.py BUILD-DIR [--jobs N] [--json FILE] [--quiet-ms MS]

BUILD-DIR holds the built rerizud and rerizud-pan.  The panel libraries are
packed from bench/terminal/panels into a folder of their own.  Every program
runs in a pseudo-terminal of ptyharness.py, with the same environment: PATH,
an empty HOME, TERM=xterm-256color and LC_ALL=C.UTF-8 (rerizud also gets
RERIZUD_MODE=0x0200, its full-screen main window, where the 20 choices fit).

How each figure is measured:
- instructions (callgrind, Ir): the difference method.  One run types the
  keys and ends the program, another only ends it; the keys' share is the
  difference of the two totals (divided by their number for a figure per
  key).  Both runs wait for the program to be idle after every key, so that
  no key is read ahead and the counts do not depend on timing, and every
  program gets one fixed environment.  Each run is repeated until one total
  has come twice; a total that did not repeat at once is printed as a note.
- terminal bytes: what the program writes to the terminal after a key until
  it is idle (see ptyharness.py), in runs without valgrind; the median over
  the keys named.
- peak memory: VmHWM of /proc/PID/status, read each time the program is
  idle, the largest reading (before the key that ends it).
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ptyharness  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PANELS = os.path.join(HERE, 'panels')

ITEMS = 20
ARROWS = ['Down'] * (ITEMS - 1) + ['Up'] * (ITEMS - 1)
TYPED = list('abcde')
HEADLESS_ROUNDS = 20          # rounds of the 38 arrow keys in the headless script
MIXED_EVENTS = 10000          # events of the mixed headless script
MIXED_CYCLE = ['Down', 'Down', 'Tab', 'Right', 'Left', 'Up', 'PgDn', 'PgUp',
               'Shift+Tab', 'Down']

# The goals of issue 14: the largest figure that meets each.
GOALS = {
    'arrow_ir': 48000,
    'arrow_bytes': 93,
    'char_bytes': 4,
    'start_exit_ir': 3000000,
    'vmhwm_kb': 2.5 * 1024,
    'event_ir': 20000,
}

PEERS = ('rerizud', 'dialog', 'whiptail')


def menu_argv(prog):
    items = []
    for i in range(1, ITEMS + 1):
        items += [str(i), 'Menu item %d' % i]
    # Both peers size the box to the screen themselves.
    return [prog, '--menu', 'Pick one', '0', '0', '0'] + items


class Bench:
    def __init__(self, build, work, quiet_ms):
        self.build = os.path.abspath(build)
        self.rerizud = os.path.join(self.build, 'rerizud')
        self.pan = os.path.join(self.build, 'rerizud-pan')
        self.work = work
        self.quiet_ms = quiet_ms
        home = os.path.join(work, 'home')
        os.makedirs(home)
        # The same environment for every run and every machine: its size
        # and contents change the instruction counts of the start.
        self.env = {
            'PATH': '/usr/bin:/bin',
            'HOME': home,
            'TERM': 'xterm-256color',
            'LC_ALL': 'C.UTF-8',
        }
        self.valgrind = shutil.which('valgrind')
        self.libs = {}
        for name in sorted(os.listdir(PANELS)):
            src = os.path.join(PANELS, name)
            if not os.path.isdir(src):
                continue
            dst = os.path.join(work, name)
            os.makedirs(dst)
            lib = os.path.join(dst, 'RERIZUD.PAN')
            subprocess.run([self.pan, 'build', src, '-o', lib], check=True,
                           stdout=subprocess.DEVNULL)
            # A panel error would measure an error screen; the warnings (the
            # small libraries leave out the program's own members) are no news.
            checked = subprocess.run([self.pan, 'check', '--mode', '0x0200', lib], cwd=dst,
                                     capture_output=True, text=True)
            if checked.returncode != 0:
                sys.stderr.write(checked.stdout + checked.stderr)
                raise SystemExit('%s: the benchmark library has panel errors' % name)
            self.libs[name] = dst
        self.serial = 0

    def _name(self, what):
        self.serial += 1
        return os.path.join(self.work, '%s.%04d' % (what, self.serial))

    def program(self, peer, screen):
        """(argv, cwd, env, keys before the measured ones, key that ends it)."""
        env = dict(self.env)
        if peer == 'rerizud':
            env['RERIZUD_MODE'] = '0x0200'
            # The opening screen waits for Enter; F3 ends every bench panel
            # but the menu, where Enter does, as in the peers.
            return ([self.rerizud], self.libs[screen], env, ['Enter'],
                    'Enter' if screen in ('menu', 'entry') else 'F3')
        if screen == 'menu':
            return (menu_argv(peer), self.work, env, [], 'Enter')
        if screen == 'entry':
            return ([peer, '--inputbox', 'Type a name', '0', '0'], self.work, env, [], 'Enter')
        raise ValueError(screen)

    def pty(self, peer, screen, keys, valgrind=False):
        """Runs one program on its screen with keys; returns (figures, callgrind Ir)."""
        argv, cwd, env, before, end = self.program(peer, screen)
        out = None
        if valgrind:
            out = self._name('callgrind')
            argv = [self.valgrind, '-q', '--tool=callgrind',
                    '--callgrind-out-file=' + out] + argv
        err = self._name('stderr')
        try:
            r = ptyharness.run(argv, before + keys + [end], env=env, cwd=cwd,
                               quiet_ms=self.quiet_ms, timeout=120, stderr_path=err)
        except ptyharness.HarnessError as e:
            raise SystemExit('%s on %s: %s\n%s' % (peer, screen, e, tail(err)))
        if r['status'] != 0:
            raise SystemExit('%s on %s ended with status %s\n%s'
                             % (peer, screen, r['status'], tail(err)))
        r['keys'] = r['keys'][len(before):-1]  # only the measured keys
        return r, (callgrind_total(out) if out else None)

    def instructions(self, peer, screen, keys):
        """(Ir of the keys, Ir of start to exit, [runs]) by the difference method."""
        full, full_runs = repeated(lambda: self.pty(peer, screen, keys, valgrind=True)[1])
        base, base_runs = repeated(lambda: self.pty(peer, screen, [], valgrind=True)[1])
        return full - base, base, [full_runs, base_runs]

    def headless(self, screen, events, rounds):
        """(Ir per event, [runs]) of a headless script: events x rounds minus none."""
        def once(n):
            script = self._name('script')
            with open(script, 'w') as f:
                f.write('key Enter\n')
                for _ in range(n):
                    for e in events:
                        f.write('key %s\n' % e)
                f.write('key %s\n' % ('Enter' if screen == 'menu' else 'F3'))
            out = self._name('callgrind')
            env = dict(self.env, RERIZUD_MODE='0x0200', RERIZUD_SCRIPT=script,
                       RERIZUD_DUMP=os.devnull)
            p = subprocess.run([self.valgrind, '-q', '--tool=callgrind',
                                '--callgrind-out-file=' + out, self.rerizud],
                               cwd=self.libs[screen], env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            if p.returncode != 0:
                raise SystemExit('headless rerizud on %s ended with status %d\n%s'
                                 % (screen, p.returncode, p.stderr))
            return callgrind_total(out)
        full, full_runs = repeated(lambda: once(rounds))
        base, base_runs = repeated(lambda: once(0))
        return (full - base) / (len(events) * rounds), [full_runs, base_runs]


def repeated(measure, most=5):
    """Measures until one figure has come twice (at most `most` times); returns
    that figure, or the median when none repeats, and every measurement."""
    runs = []
    while len(runs) < most:
        runs.append(measure())
        for v in runs:
            if runs.count(v) >= 2:
                return v, runs
    return median(runs), runs


def unsteady(notes, who, runs):
    """Notes the measurements that did not repeat at the first try."""
    for what, values in zip(('with the keys', 'without them'), runs):
        if len(values) > 2 or values[0] != values[-1]:
            notes.append('%s, callgrind run %s: %s (the figure taken is the one that '
                         'came twice)' % (who, what, ', '.join(map(num, values))))


def tail(path, lines=10):
    try:
        with open(path, errors='replace') as f:
            return ''.join(f.readlines()[-lines:])
    except OSError:
        return ''


def callgrind_total(path):
    with open(path) as f:
        for line in f:
            if line.startswith('summary:') or line.startswith('totals:'):
                return int(line.split()[1])
    raise SystemExit('no total in ' + path)


def median(values):
    return statistics.median(values)


def version(argv):
    try:
        p = subprocess.run(argv, capture_output=True, text=True, timeout=10)
    except (OSError, subprocess.TimeoutExpired):
        return '?'
    text = (p.stdout or p.stderr).strip().splitlines()
    return text[0].split()[-1] if text else '?'


def num(v):
    if v is None:
        return '-'
    if isinstance(v, float) and not v.is_integer():
        return '{:,.1f}'.format(v)
    return '{:,}'.format(int(v))


def ir(v):
    return '{:,}'.format(round(v))


def mib(kb):
    return '%.1f MiB' % (kb / 1024.0)


def ratio(a, b):
    if a is None or b in (None, 0):
        return '-'
    return '%.2f' % (a / b)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('build')
    ap.add_argument('--jobs', type=int, default=min(4, os.cpu_count() or 1))
    ap.add_argument('--json', help='also write every figure to this file')
    ap.add_argument('--quiet-ms', type=int, default=100,
                    help='output pause after which a program counts as idle')
    a = ap.parse_args()

    for tool in ('valgrind', 'dialog', 'whiptail'):
        if not shutil.which(tool):
            raise SystemExit('compare.py: %s is not installed' % tool)
    work = tempfile.mkdtemp(prefix='rz-compare-')
    try:
        bench = Bench(a.build, work, a.quiet_ms)
        run(bench, a)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def run(bench, a):
    jobs = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
        def later(key, fn, *args):
            jobs[key] = pool.submit(fn, *args)
        for p in PEERS:
            later(('arrows', p), bench.pty, p, 'menu', ARROWS)
            later(('typed', p), bench.pty, p, 'entry', TYPED)
            later(('arrow_ir', p), bench.instructions, p, 'menu', ARROWS)
        later('tab', bench.pty, 'rerizud', 'entry', ['Tab'] * 8)
        later('actions', bench.pty, 'rerizud', 'actions',
              ['Enter', 'Enter'] * 5 + ['F10', 'Enter', 'Esc', 'F10'] * 5)
        later('list', bench.pty, 'rerizud', 'list', ['PgDn', 'PgUp'] * 5)
        later('sheet', bench.pty, 'rerizud', 'sheet',
              ['Right'] * 4 + ['Down'] * 4 + ['Left'] * 4 + ['Up'] * 4)
        later('event_ir', bench.headless, 'menu', ARROWS, HEADLESS_ROUNDS)
        later('mixed_ir', bench.headless, 'mixed', MIXED_CYCLE, MIXED_EVENTS // len(MIXED_CYCLE))
        got = {k: f.result() for k, f in jobs.items()}

    fig = {p: {} for p in PEERS}
    notes = []
    for p in PEERS:
        arrows = [k['bytes'] for k in got[('arrows', p)][0]['keys']]
        typed = [k['bytes'] for k in got[('typed', p)][0]['keys']]
        keys_ir, base_ir, runs = got[('arrow_ir', p)]
        fig[p] = {
            'arrow_ir': keys_ir / len(ARROWS),
            'arrow_bytes': median(arrows),
            'char_bytes': median(typed),
            'start_exit_ir': base_ir,
            'vmhwm_kb': got[('arrows', p)][0]['vmhwm_kb'],
            'arrow_bytes_each': arrows,
            'char_bytes_each': typed,
            'callgrind_runs': runs,
            'start_bytes': got[('arrows', p)][0]['start'],
        }
        unsteady(notes, p, runs)
    per_event, totals = got['event_ir']
    fig['rerizud']['event_ir'] = per_event
    unsteady(notes, 'rerizud headless', totals)
    mixed, mtotals = got['mixed_ir']
    unsteady(notes, 'rerizud headless, mixed keys', mtotals)

    d = version(['dialog', '--version'])
    w = version(['whiptail', '--version'])
    print('rerizud beside dialog %s and whiptail %s: one run, 80 x 25, TERM=xterm-256color, '
          'LC_ALL=C.UTF-8, a 20-item menu, Down x19 then Up x19' % (d, w))
    print()
    print('| figure | rerizud | dialog | whiptail | rerizud/dialog | rerizud/whiptail | goal | met |')
    print('| --- | --- | --- | --- | --- | --- | --- | --- |')
    rows = [
        ('arrow_ir', 'instructions per arrow key (callgrind, mean over the 38 keys)', ir),
        ('arrow_bytes', 'terminal bytes per arrow key, median over the 38 keys', num),
        ('char_bytes', 'bytes for one character typed into an entry field (median of 5)', num),
        ('start_exit_ir', 'instructions from start to exit', ir),
        ('vmhwm_kb', 'peak memory (VmHWM)', mib),
        ('event_ir', 'instructions per event, headless (the menu\'s 38 keys, %d rounds)'
         % HEADLESS_ROUNDS, ir),
    ]
    for key, label, show in rows:
        r = fig['rerizud'].get(key)
        cells = [show(fig[p][key]) if key in fig[p] else '-' for p in PEERS]
        goal = GOALS[key]
        print('| %s | %s | %s | %s | %s | %s | <= %s | %s |' % (
            label, cells[0], cells[1], cells[2],
            ratio(r, fig['dialog'].get(key)), ratio(r, fig['whiptail'].get(key)),
            show(goal), 'yes' if r <= goal else 'no'))
    print()

    print('| further rerizud operation | bytes (median) | each |')
    print('| --- | --- | --- |')
    ops = []
    typed = fig['rerizud']['char_bytes_each']
    ops.append(('typing a character into an entry field', typed))
    ops.append(('Tab to the next entry field', [k['bytes'] for k in got['tab'][0]['keys']]))
    act = [k['bytes'] for k in got['actions'][0]['keys']]
    ops.append(('message pop-up opening (Enter on a choice)', act[0:10:2]))
    ops.append(('message pop-up closing (Enter)', act[1:10:2]))
    # Esc closes the pull-down and leaves the cursor on the bar.
    ops.append(('F10 (body to action bar)', act[10::4]))
    ops.append(('opening a pull-down (Enter on the bar)', act[11::4]))
    ops.append(('closing a pull-down (Esc)', act[12::4]))
    ops.append(('F10 (action bar back to the body)', act[13::4]))
    lst = [k['bytes'] for k in got['list'][0]['keys']]
    ops.append(('PgDn in a 49-item list', lst[0::2]))
    ops.append(('PgUp back to its top', lst[1::2]))
    ops.append(('spreadsheet move (arrow key between cells)',
                [k['bytes'] for k in got['sheet'][0]['keys']]))
    for label, values in ops:
        print('| %s | %s | %s |' % (label, num(median(values)), ' '.join(map(str, values))))
    print()
    print('rerizud headless, mixed keys on a panel of 30 fields, a text area and a '
          'spreadsheet: %s instructions per event' % ir(mixed))
    print('first screen: %s' % ', '.join('%s %s bytes' % (p, num(fig[p]['start_bytes']))
                                          for p in PEERS))
    print('instructions: callgrind totals, a run with the keys minus a run that only '
          'starts and ends (rerizud: Enter on the opening screen, then Enter; the peers: '
          'Enter); each run repeated until a total comes twice%s'
          % ('' if notes else ': every first repeat equal'))
    for n in notes:
        print('note: ' + n)
    if a.json:
        with open(a.json, 'w') as f:
            json.dump({'figures': fig, 'operations': dict(ops), 'mixed_event_ir': mixed,
                       'headless_totals': totals, 'versions': {'dialog': d, 'whiptail': w}},
                      f, indent=1)


if __name__ == '__main__':
    main()
