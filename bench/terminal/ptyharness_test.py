#!/usr/bin/env python3
"""Checks the benchmark's pseudo-terminal harness against shell programs whose
output is known to the byte."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ptyharness  # noqa: E402

# Raw mode first, so that the terminal neither echoes nor adds carriage returns.
RAW = 'stty raw -echo; '


def sh(script, keys, capture=False):
    return ptyharness.run(['/bin/sh', '-c', RAW + script], keys, quiet_ms=50,
                          timeout=60, capture=capture)


class Counts(unittest.TestCase):
    def test_bytes_of_each_step(self):
        r = sh('printf 0123456789; head -c 1 >/dev/null; printf abc; '
               'head -c 1 >/dev/null; head -c 1 >/dev/null; printf xy', ['a', 'b', 'c'])
        self.assertEqual(r['start'], 10)
        self.assertEqual([k['bytes'] for k in r['keys']], [3, 0, 2])
        self.assertEqual(r['exit_bytes'], 2)
        self.assertEqual(r['status'], 0)

    def test_large_output_is_counted_whole(self):
        r = sh('head -c 1 >/dev/null; head -c 300000 /dev/zero | tr "\\000" x; '
               'head -c 1 >/dev/null', ['a', 'b'])
        self.assertEqual(r['start'], 0)
        self.assertEqual([k['bytes'] for k in r['keys']], [300000, 0])

    def test_output_after_a_pause_belongs_to_the_same_key(self):
        # A program that computes for longer than the quiet time between
        # two writes is not idle while it computes.
        r = sh('head -c 1 >/dev/null; printf ab; i=0; while [ $i -lt 300000 ]; do '
               'i=$((i+1)); done; printf cd; head -c 1 >/dev/null', ['a', 'b'])
        self.assertEqual([k['bytes'] for k in r['keys']], [4, 0])

    def test_exit_status_and_window_size(self):
        r = sh('stty size; head -c 1 >/dev/null; exit 3', ['q'], capture=True)
        self.assertEqual(r['start_out'], '25 80\n')
        self.assertEqual(r['status'], 3)

    def test_cursor_keys_follow_the_programs_mode(self):
        show = 'head -c 3 | od -An -tx1 | tr -d " \\n"'
        r = sh(show + '; printf "\\033[?1h"; ' + show + '; printf "\\033[?1l"; ' + show
               + '; head -c 1 >/dev/null', ['Down', 'Down', 'Up', 'Enter'], capture=True)
        self.assertEqual([k['out'] for k in r['keys']],
                         ['1b5b42\x1b[?1h', '1b4f42\x1b[?1l', '1b5b41', ''])

    def test_named_keys(self):
        self.assertEqual(ptyharness.parse_keys('Down*2,Enter,text:ab,x,F10'),
                         ['Down', 'Down', 'Enter', 'a', 'b', 'x', 'F10'])
        self.assertEqual(ptyharness.encode('F10', False), b'\x1b[21~')
        self.assertEqual(ptyharness.encode('PgDn', True), b'\x1b[6~')
        with self.assertRaises(ptyharness.HarnessError):
            ptyharness.parse_keys('Dwn')

    def test_missing_program(self):
        with self.assertRaises(ptyharness.HarnessError):
            ptyharness.run(['/nonexistent/program'], [])


if __name__ == '__main__':
    unittest.main()
