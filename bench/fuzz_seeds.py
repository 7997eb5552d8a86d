#!/usr/bin/env python3
"""Writes a seed corpus for vorn_fuzz into FOLDER: the sources under
bench/typical and samples/, and a sample of the compiler's and the system's
Ada library sources (a body with the specification of the same name as one
input), each with the leading byte that tells vorn_fuzz its extension, plus
a few inputs with embedded SQL and deep nesting.

    python3 bench/fuzz_seeds.py FOLDER [COUNT]

COUNT (default 200) is the number of library sources. FOLDER is made when
it is missing; when it exists as something else than a folder, or COUNT is
no whole number, nothing is written and the exit status is 2."""

import glob
import os
import random
import re
import sys

SEPARATOR = b"\n@@SPEC@@\n"
FLAGS = {".adb": 0, ".ads": 1, ".ada": 2, ".adq": 3}
# The command line as the head comment gives it.
USAGE = "usage: " + next(l.strip() for l in __doc__.splitlines() if l.strip().startswith("python3 "))


def refuse(problem):
    print("fuzz_seeds.py: " + problem, file=sys.stderr)
    print(USAGE, file=sys.stderr)
    return 2


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    if len(sys.argv) > 3:
        print(USAGE, file=sys.stderr)
        return 2
    out = sys.argv[1]
    count = sys.argv[2] if len(sys.argv) > 2 else "200"
    if not re.fullmatch("[0-9]+", count):
        return refuse('COUNT must be a whole number (0 or more), not "%s"' % count)
    count = int(count)
    if os.path.lexists(out) and not os.path.isdir(out):
        return refuse("%s exists and is no folder" % out)
    try:
        os.makedirs(out, exist_ok=True)
    except OSError as e:
        return refuse("the folder %s cannot be made: %s" % (out, e.strerror))
    seeds = []

    def add(path):
        ext = os.path.splitext(path)[1]
        if ext not in FLAGS:
            return
        with open(path, "rb") as f:
            data = f.read()
        spec = os.path.splitext(path)[0] + ".ads"
        if ext == ".adb" and os.path.exists(spec):
            with open(spec, "rb") as f:
                seeds.append(bytes([4]) + data + SEPARATOR + f.read())
        else:
            seeds.append(bytes([FLAGS[ext]]) + data)

    random.seed(1)
    library = sorted(glob.glob("/usr/lib/gcc/x86_64-linux-gnu/*/adainclude/*.ad?"))
    library += sorted(glob.glob("/usr/share/ada/adainclude/**/*.ad?", recursive=True))
    for path in sorted(glob.glob("bench/typical/*") + glob.glob("samples/**/*.ad?", recursive=True)):
        add(path)
    for path in random.sample(library, min(count, len(library))):
        add(path)
    sql = (b"package body Db is\n   procedure P is\n      X : Integer;\n   begin\n"
           b"      exec sql select A into :X from T where B = :X;\n"
           b"      exec sql whenever sqlerror raise Db_Error;\n   end P;\nend Db;\n")
    seeds.append(bytes([3]) + sql)
    seeds.append(bytes([7]) + sql + SEPARATOR + b"package Db is\n   procedure P;\nend Db;\n")
    seeds.append(b"\x02procedure P is begin X :=\n" + b"(\n" * 3000 + b"1" + b"\n)" * 3000 + b"; end P;\n")
    seeds.append(b"\x02procedure P is begin\n" + b"if A then\n" * 3000 + b"null;\n" + b"end if;\n" * 3000 +
                 b"end P;\n")
    for i, data in enumerate(seeds):
        if len(data) <= 60000:
            with open(os.path.join(out, "seed%04d" % i), "wb") as f:
                f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
