#!/usr/bin/env python3
"""Splits a callgrind profile of panel frames by module.

Usage: callgrind_split.py <callgrind.out> <modules.txt> <frames> [label]

For every module object it prints the instructions of the module's own
code per frame, and apart from them the instructions of the calls the
module made into other objects (the loader stand-in, the host's services,
the sound library). Needs a profile written with --compress-strings=no
--compress-pos=no.
"""
import os
import sys


def parse(path):
    own = {}    # object -> self instructions
    calls = {}  # object -> inclusive instructions of calls into other objects
    ob = callee_ob = None
    skip_next = False
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            if skip_next:
                skip_next = False
                parts = line.split()
                if len(parts) >= 2 and callee_ob != ob:
                    calls[ob] = calls.get(ob, 0) + int(parts[1])
                callee_ob = ob
                continue
            if line.startswith("ob="):
                ob = callee_ob = line[3:]
            elif line.startswith("cob="):
                callee_ob = line[4:]
            elif line.startswith("calls="):
                skip_next = True
            elif line[0].isdigit() or line[0] in "+-*":
                parts = line.split()
                if len(parts) >= 2 and ob is not None:
                    own[ob] = own.get(ob, 0) + int(parts[1])
            elif line.startswith("fn="):
                callee_ob = ob
    return own, calls


def main():
    profile, manifest, frames = sys.argv[1], sys.argv[2], int(sys.argv[3])
    label = sys.argv[4] if len(sys.argv) > 4 else ""
    modules = []
    with open(manifest) as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 2:
                modules.append((fields[0], os.path.realpath(fields[1])))
    own, calls = parse(profile)
    own = {os.path.realpath(k): v for k, v in own.items()}
    calls = {os.path.realpath(k): v for k, v in calls.items()}
    module_files = {file for _, file in modules}

    print(f"== callgrind, instructions per frame{', ' + label if label else ''} "
          "(target: module code <= 1000 per module on average)")
    print(f"{'module':28s} {'module code':>12s} {'calls out':>12s}")
    total_own = total_calls = 0
    for name, file in modules:
        o = own.get(file, 0) / frames
        c = calls.get(file, 0) / frames
        total_own += o
        total_calls += c
        print(f"{name:28s} {o:12.0f} {c:12.0f}")
    rest = sum(v for k, v in own.items() if k not in module_files) / frames
    n = max(1, len(modules))
    print(f"{'whole panel':28s} {total_own:12.0f} {total_calls:12.0f}")
    print(f"module code per module on average: {total_own / n:.0f} instructions "
          f"({'within target' if total_own / n <= 1000 else 'OVER TARGET'})")
    print(f"host, stand-ins and libraries, all calls: {rest:.0f} instructions per panel frame")
    print()


if __name__ == "__main__":
    main()
