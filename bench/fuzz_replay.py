#!/usr/bin/env python3
"""Runs the console program on every input of a fuzz corpus as a process of
its own, and lists each input on which it wrote to standard error, ended with
a status other than 0 or 1, died of a signal, wrote a line it never writes,
or ran longer than the time limit. An input is unpacked as vorn_fuzz reads
it (see bench/vorn_fuzz.cpp).

    python3 bench/fuzz_replay.py CORPUS [VORN] [SECONDS]

VORN defaults to build/console/vorn, SECONDS (the limit per run) to 5.
An input that cannot be read (a folder, a FIFO, a file it may not read) is
named on standard error and skipped. The exit status is 1 when an input was
listed or skipped, 2 when CORPUS is missing or cannot be read as a folder,
VORN is no program it can run or SECONDS no number above 0 or more than
2147483.647 (the longest wait, in whole milliseconds, that the system
takes)."""

import math
import os
import re
import stat
import subprocess
import sys
import tempfile

EXTENSIONS = [".adb", ".ads", ".ada", ".adq"]
SEPARATOR = b"\n@@SPEC@@\n"
CONSOLE_LINE = re.compile(rb'^(VORN completed successfully\.|VORN ".*|VORN: .*)$')
# The longest time limit: a wait for a run is given to the system in
# milliseconds, as a 32-bit signed number.
LONGEST_LIMIT = 2147483.647
# The command line as the head comment gives it.
USAGE = "usage: " + next(l.strip() for l in __doc__.splitlines() if l.strip().startswith("python3 "))


# What a path names that is no regular file, as the line that skips it says.
KINDS = [(stat.S_ISDIR, "a folder"), (stat.S_ISFIFO, "a FIFO"), (stat.S_ISSOCK, "a socket"),
         (stat.S_ISCHR, "a device"), (stat.S_ISBLK, "a device")]


def not_regular(mode):
    """Why a file of MODE cannot be read as an input; None for a regular file."""
    if stat.S_ISREG(mode):
        return None
    return next((what for is_kind, what in KINDS if is_kind(mode)), "no regular file")


def read_input(path):
    """The bytes of the input at PATH, or None and why it cannot be read (None
    too when it is gone: a running fuzzer has replaced it). What it names is
    looked up before it is opened, for a FIFO's open would wait for a writer;
    the open waits for nothing, in case it was replaced in between."""
    try:
        why = not_regular(os.stat(path).st_mode)
        if why:
            return None, why
        fd = os.open(path, os.O_RDONLY | os.O_NONBLOCK)
        with os.fdopen(fd, "rb") as f:
            why = not_regular(os.fstat(fd).st_mode)
            return (None, why) if why else (f.read(), None)
    except FileNotFoundError as e:
        return None, e.strerror if os.path.lexists(path) else None
    except OSError as e:
        return None, e.strerror


def refuse(problem):
    print("fuzz_replay.py: " + problem, file=sys.stderr)
    print(USAGE, file=sys.stderr)
    return 2


def cannot_run(program):
    """Why PROGRAM cannot be run; None when it can."""
    try:
        mode = os.stat(program).st_mode
    except OSError as e:
        return e.strerror
    if stat.S_ISDIR(mode):
        return "a folder"
    if not stat.S_ISREG(mode):
        return "no regular file"
    return None if os.access(program, os.X_OK) else "not executable"


def body_unit(text):
    lower = text.lower()
    at = lower.find(b"body")
    if at < 0:
        return "unit"
    m = re.match(rb"[ \t\r\n]*([A-Za-z0-9_.]{1,64})", lower[at + 4:])
    if not m:
        return "unit"
    return m.group(1).replace(b".", b"-").decode()


def unpack(data, folder):
    flags = data[0]
    text, spec = data[1:], None
    if flags & 4 and SEPARATOR in text:
        text, spec = text.split(SEPARATOR, 1)
    unit = body_unit(text)
    path = os.path.join(folder, unit + EXTENSIONS[flags & 3])
    written = [path]
    with open(path, "wb") as f:
        f.write(text)
    spec_path = os.path.join(folder, unit + ".ads")
    if flags & 4 and spec_path != path:
        with open(spec_path, "wb") as f:
            f.write(spec or b"")
        written.append(spec_path)
    return path, written


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    if len(sys.argv) > 4:
        print(USAGE, file=sys.stderr)
        return 2
    corpus = sys.argv[1]
    vorn = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "build/console/vorn")
    seconds = sys.argv[3] if len(sys.argv) > 3 else "5"
    try:
        names = sorted(os.listdir(corpus))
    except OSError as e:
        return refuse("the corpus folder %s cannot be read: %s" % (corpus, e.strerror))
    why = cannot_run(vorn)
    if why:
        return refuse("the console program %s cannot be run: %s" % (vorn, why))
    try:
        limit = float(seconds)
    except ValueError:
        limit = math.nan
    if not (math.isfinite(limit) and limit > 0):
        return refuse('the time limit "%s" is no number of seconds above 0' % seconds)
    if limit > LONGEST_LIMIT:
        return refuse('the time limit "%s" is more than %s seconds' % (seconds, LONGEST_LIMIT))
    bad = 0
    runs = 0
    skipped = 0
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, HOME=folder, XDG_CONFIG_HOME=folder)
        for name in names:
            data, why = read_input(os.path.join(corpus, name))
            if why:
                skipped += 1
                print("fuzz_replay.py: the input %s cannot be read: %s; skipped" % (os.path.join(corpus, name), why),
                      file=sys.stderr, flush=True)
            if not data:
                continue
            path, written = unpack(data, folder)
            runs += 1
            problem = None
            try:
                r = subprocess.run([vorn, path, folder], capture_output=True, timeout=limit, env=env)
                if r.stderr:
                    problem = "standard error: " + r.stderr[:200].decode(errors="replace")
                elif r.returncode not in (0, 1):
                    problem = "exit status %d" % r.returncode
                else:
                    for line in r.stdout.split(b"\n")[:-1]:
                        if not CONSOLE_LINE.match(line):
                            problem = "line: " + line[:200].decode(errors="replace")
                            break
            except subprocess.TimeoutExpired:
                problem = "over %g s" % limit
            for p in written:
                os.unlink(p)
            if problem:
                bad += 1
                print("%s: %s" % (name, problem), flush=True)
    print("%d inputs, %d listed" % (runs, bad))
    return 1 if bad or skipped else 0


if __name__ == "__main__":
    sys.exit(main())
