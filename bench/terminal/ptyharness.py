#!/usr/bin/env python3
"""Runs one program in a pseudo-terminal, types keys one at a time and counts
the bytes the program writes to the terminal after each of them.

After starting the program, and after each key, the harness waits until the
program is idle: it has read everything typed so far, it has written nothing
for a quiet time, its processor time has not grown over that time and it
sleeps.  The bytes read from the terminal up to that point are the key's
bytes.  The harness answers no terminal queries and interprets nothing of
the output but the cursor-key mode (DECCKM), so that cursor keys are sent as
the terminal the program asked for would send them.

As a program:
    ptyharness.py [--rows 25] [--cols 80] [--quiet-ms 100] [--timeout 60]
                  [--env NAME=VALUE]... [--cwd DIR] [--capture]
                  --keys KEYS -- COMMAND [ARG...]
prints one JSON object:
    {"start": BYTES, "keys": [{"key": NAME, "bytes": N}, ...],
     "exit_bytes": N, "status": EXIT-STATUS, "vmhwm_kb": KB}
KEYS is a comma-separated list; NAME*N repeats a key N times; text:STRING
types each character of STRING; a single character stands for itself.
The last key should end the program: the bytes after it are "exit_bytes"
(also counted in the last key's entry).  With --capture every entry also
holds the bytes themselves ("out", Latin-1 text).
"""
import argparse
import errno
import fcntl
import json
import os
import select
import signal
import struct
import sys
import termios
import time

# What an xterm sends for each named key.
NAMED = {
    'Enter': b'\r', 'Esc': b'\x1b', 'Tab': b'\t', 'BackTab': b'\x1b[Z',
    'Space': b' ', 'Comma': b',', 'Backspace': b'\x7f',
    'Insert': b'\x1b[2~', 'Delete': b'\x1b[3~',
    'PgUp': b'\x1b[5~', 'PgDn': b'\x1b[6~',
    'F1': b'\x1bOP', 'F2': b'\x1bOQ', 'F3': b'\x1bOR', 'F4': b'\x1bOS',
    'F5': b'\x1b[15~', 'F6': b'\x1b[17~', 'F7': b'\x1b[18~',
    'F8': b'\x1b[19~', 'F9': b'\x1b[20~', 'F10': b'\x1b[21~',
    'F11': b'\x1b[23~', 'F12': b'\x1b[24~',
}
# Keys whose form follows DECCKM: CSI X normally, SS3 X in application mode.
CURSOR = {'Up': b'A', 'Down': b'B', 'Right': b'C', 'Left': b'D',
          'Home': b'H', 'End': b'F'}

DECCKM_ON, DECCKM_OFF = b'\x1b[?1h', b'\x1b[?1l'


class HarnessError(Exception):
    pass


def parse_keys(text):
    """A key list as written on the command line -> list of key names."""
    keys = []
    for tok in text.split(',') if text else []:
        if tok == '':
            # An empty item between two commas is the comma key itself.
            keys.append('Comma')
            continue
        if tok.startswith('text:'):
            keys.extend(tok[5:])
            continue
        count = 1
        base, star, n = tok.rpartition('*')
        if star and base and n.isdigit():
            tok, count = base, int(n)
        if tok not in NAMED and tok not in CURSOR and len(tok) != 1:
            raise HarnessError('unknown key %r' % tok)
        keys.extend([tok] * count)
    return keys


def encode(key, application):
    """The bytes an xterm sends for a key, in the given cursor-key mode."""
    if key in CURSOR:
        return (b'\x1bO' if application else b'\x1b[') + CURSOR[key]
    if key in NAMED:
        return NAMED[key]
    return key.encode('utf-8')


class _Session:
    """The processes of the program's session (it leads one of its own)."""

    RESCAN = 1.0  # seconds after which processes of other sessions are read again

    def __init__(self, sid):
        self.sid = sid
        self.others = set()  # processes of other sessions: not read again
        self.cleared = time.monotonic()

    def sample(self):
        """(busy, processor ticks): busy when one of the session's processes
        runs or waits for the disk; the ticks are their sum."""
        now = time.monotonic()
        if now - self.cleared >= self.RESCAN:
            # A process number may have been given anew meanwhile.
            self.others.clear()
            self.cleared = now
        busy, ticks = False, 0
        for name in os.listdir('/proc'):
            if not name.isdigit() or name in self.others:
                continue
            try:
                with open('/proc/%s/stat' % name, 'rb') as f:
                    data = f.read()
            except OSError:
                continue  # ended meanwhile
            # The command name may hold blanks and parentheses: split after the last ')'.
            fields = data[data.rindex(b')') + 2:].split()
            if int(fields[3]) != self.sid:
                self.others.add(name)
                continue
            if fields[0] not in (b'S', b'Z', b'I'):
                busy = True
            ticks += int(fields[11]) + int(fields[12])
        return busy, ticks


def _vmhwm_kb(pid):
    try:
        with open('/proc/%d/status' % pid) as f:
            for line in f:
                if line.startswith('VmHWM:'):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


class Session:
    """One program on a pseudo-terminal of its own."""

    def __init__(self, argv, env=None, cwd=None, rows=25, cols=80,
                 quiet_ms=100, timeout=60.0, stderr_path=None, capture=False):
        self.quiet = quiet_ms / 1000.0
        self.timeout = timeout
        self.capture = capture
        self.application = False  # DECCKM as last set by the program
        self.tail = b''
        self.vmhwm = 0
        self.status = None
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack('HHHH', rows, cols, 0, 0))
        err = os.open(stderr_path or os.devnull, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        # Look up the program before forking, so that a missing one is
        # reported here and not by a child that would have to exit.
        exe = argv[0] if '/' in argv[0] else None
        if exe is None:
            for d in (env or os.environ).get('PATH', os.defpath).split(os.pathsep):
                if os.access(os.path.join(d, argv[0]), os.X_OK):
                    exe = os.path.join(d, argv[0])
                    break
        if exe is None or not os.access(exe, os.X_OK):
            os.close(master)
            os.close(slave)
            os.close(err)
            raise HarnessError('no such program: %s' % argv[0])
        pid = os.fork()
        if pid == 0:  # the child: its own session, the terminal as its own
            try:
                os.close(master)
                os.setsid()
                fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
                os.dup2(slave, 0)
                os.dup2(slave, 1)
                os.dup2(err, 2)
                if slave > 2:
                    os.close(slave)
                if cwd:
                    os.chdir(cwd)
                os.execve(exe, argv, env if env is not None else os.environ)
            finally:
                os._exit(127)
        os.close(err)
        self.pid, self.master = pid, master
        self.session = _Session(pid)
        # The slave stays open here too: its input queue tells whether the
        # program has read what was typed, and the master gets no hang-up
        # when the program ends (its end is seen through waitpid).
        self.slave = slave

    # -- reading ---------------------------------------------------------

    def _read(self, wait):
        """Reads what the program wrote within wait seconds; returns it."""
        r, _, _ = select.select([self.master], [], [], max(0.0, wait))
        if not r:
            return b''
        try:
            data = os.read(self.master, 1 << 16)
        except OSError as e:
            if e.errno == errno.EIO:
                return b''
            raise
        buf = self.tail + data
        on, off = buf.rfind(DECCKM_ON), buf.rfind(DECCKM_OFF)
        if on != off:  # -1 both: neither seen
            self.application = on > off
        self.tail = buf[-(len(DECCKM_ON) - 1):]
        return data

    def _unread_input(self):
        return struct.unpack('i', fcntl.ioctl(self.slave, termios.FIONREAD, b'\0\0\0\0'))[0]

    def _reap(self):
        if self.status is not None:
            return True
        pid, status = os.waitpid(self.pid, os.WNOHANG)
        if pid == 0:
            return False
        self.status = os.waitstatus_to_exitcode(status)
        return True

    def settle(self):
        """Reads until the program is idle or has ended; returns the bytes.

        Idle: the program and every process of its session have read all
        that was typed, written nothing and used no processor time for the
        quiet time, and none of them runs."""
        out = []
        start = now = time.monotonic()
        last_out = last_change = sampled = now
        busy, ticks = self.session.sample()
        while True:
            data = self._read(0.01)
            now = time.monotonic()
            if data:
                out.append(data)
                last_out = now
                continue
            if self._reap():
                # Whatever is still in the terminal's buffer came before the end.
                while True:
                    data = self._read(0)
                    if not data:
                        break
                    out.append(data)
                break
            if now - sampled >= 0.025:
                sampled = now
                was = ticks
                busy, ticks = self.session.sample()
                if busy or ticks != was:
                    last_change = now
            if (now - last_out >= self.quiet and now - last_change >= self.quiet
                    and self._unread_input() == 0):
                self.vmhwm = max(self.vmhwm, _vmhwm_kb(self.pid))
                break
            if now - start > self.timeout:
                self.kill()
                raise HarnessError('the program did not come to rest within %g s' % self.timeout)
        return b''.join(out)

    # -- writing ---------------------------------------------------------

    def send(self, key):
        if self.status is not None:
            raise HarnessError('the program ended before the key %r' % key)
        data = encode(key, self.application)
        # One write for the whole key, as a terminal sends it.
        n = os.write(self.master, data)
        if n != len(data):
            raise HarnessError('short write to the terminal')

    def finish(self):
        """Waits for the program's end; returns the bytes written until then."""
        out = []
        deadline = time.monotonic() + self.timeout
        while not self._reap():
            data = self._read(0.01)
            if data:
                out.append(data)
            if time.monotonic() > deadline:
                self.kill()
                raise HarnessError('the program did not end within %g s' % self.timeout)
        while True:
            data = self._read(0)
            if not data:
                break
            out.append(data)
        return b''.join(out)

    def kill(self):
        """Ends the program, and what it started in its process group, when
        it is still there (not yet waited for, its group id is still ours)."""
        if self.status is None:
            try:
                os.killpg(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            os.waitpid(self.pid, 0)
            self.status = -signal.SIGKILL

    def close(self):
        self.kill()
        os.close(self.master)
        os.close(self.slave)


def run(argv, keys, env=None, cwd=None, rows=25, cols=80, quiet_ms=100,
        timeout=60.0, stderr_path=None, capture=False):
    """Runs argv, types keys one by one; returns the figures as a dict."""
    s = Session(argv, env=env, cwd=cwd, rows=rows, cols=cols, quiet_ms=quiet_ms,
                timeout=timeout, stderr_path=stderr_path, capture=capture)
    try:
        first = s.settle()
        result = {'start': len(first), 'keys': []}
        if capture:
            result['start_out'] = first.decode('latin-1')
        for i, key in enumerate(keys):
            s.send(key)
            if i == len(keys) - 1:
                # The key that ends the program: its figures come from the end.
                result['vmhwm_kb'] = s.vmhwm
                got = s.finish()
                result['exit_bytes'] = len(got)
            else:
                got = s.settle()
            entry = {'key': key, 'bytes': len(got)}
            if capture:
                entry['out'] = got.decode('latin-1')
            result['keys'].append(entry)
        if not keys:
            result['vmhwm_kb'] = s.vmhwm
            result['exit_bytes'] = len(s.finish())
        result['status'] = s.status
        return result
    finally:
        s.close()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('--rows', type=int, default=25)
    ap.add_argument('--cols', type=int, default=80)
    ap.add_argument('--quiet-ms', type=int, default=100)
    ap.add_argument('--timeout', type=float, default=60.0)
    ap.add_argument('--env', action='append', default=[], metavar='NAME=VALUE')
    ap.add_argument('--cwd')
    ap.add_argument('--stderr', help='file for the program\'s standard error')
    ap.add_argument('--capture', action='store_true')
    ap.add_argument('--keys', default='')
    ap.add_argument('command', nargs=argparse.REMAINDER)
    a = ap.parse_args()
    cmd = a.command[1:] if a.command[:1] == ['--'] else a.command
    if not cmd:
        ap.error('no command')
    env = dict(os.environ)
    for item in a.env:
        name, eq, value = item.partition('=')
        if not eq:
            ap.error('--env wants NAME=VALUE')
        env[name] = value
    try:
        r = run(cmd, parse_keys(a.keys), env=env, cwd=a.cwd, rows=a.rows, cols=a.cols,
                quiet_ms=a.quiet_ms, timeout=a.timeout, stderr_path=a.stderr,
                capture=a.capture)
    except HarnessError as e:
        print('ptyharness: %s' % e, file=sys.stderr)
        return 1
    json.dump(r, sys.stdout)
    print()
    return 0


if __name__ == '__main__':
    sys.exit(main())
