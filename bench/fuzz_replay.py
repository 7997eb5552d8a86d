#!/usr/bin/env python3
"""Runs the console program on every input of a fuzz corpus as a process of
its own, and lists each input on which it wrote to standard error, ended with
a status other than 0 or 1, died of a signal, wrote a line it never writes,
or ran longer than the time limit. An input is unpacked as vorn_fuzz reads
it (see bench/vorn_fuzz.cpp).

    python3 bench/fuzz_replay.py CORPUS [VORN] [SECONDS]

VORN defaults to build/console/vorn, SECONDS (the limit per run) to 5.
The exit status is 1 when an input was listed, 2 when CORPUS is missing or
cannot be read as a folder."""

import os
import re
import subprocess
import sys
import tempfile

EXTENSIONS = [".adb", ".ads", ".ada", ".adq"]
SEPARATOR = b"\n@@SPEC@@\n"
CONSOLE_LINE = re.compile(rb'^(VORN completed successfully\.|VORN ".*|VORN: .*)$')
# The command line as the head comment gives it.
USAGE = "usage: " + next(l.strip() for l in __doc__.splitlines() if l.strip().startswith("python3 "))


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
    corpus = sys.argv[1]
    vorn = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "build/console/vorn")
    limit = float(sys.argv[3]) if len(sys.argv) > 3 else 5.0
    try:
        names = sorted(os.listdir(corpus))
    except OSError as e:
        print("fuzz_replay.py: the corpus folder %s cannot be read: %s" % (corpus, e.strerror), file=sys.stderr)
        print(USAGE, file=sys.stderr)
        return 2
    bad = 0
    runs = 0
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, HOME=folder, XDG_CONFIG_HOME=folder)
        for name in names:
            try:
                with open(os.path.join(corpus, name), "rb") as f:
                    data = f.read()
            except FileNotFoundError:  # a running fuzzer has replaced it
                continue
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
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
