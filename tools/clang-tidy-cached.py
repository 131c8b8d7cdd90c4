#!/usr/bin/env python3
"""Runs clang-tidy over the sources of a compile_commands.json that match a pattern, in
parallel, and remembers each source that passed: its preprocessed text (so every header
it includes), the .clang-tidy file and clang-tidy's version. An unchanged source is not
checked again. Prints the findings; exits 1 when there are any.

usage: clang-tidy-cached.py BUILD_DIR PATTERN
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys


def main():
    build, pattern = sys.argv[1], re.compile(sys.argv[2])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    cache = os.path.join(build, "clang-tidy-passed")
    os.makedirs(cache, exist_ok=True)
    with open(os.path.join(build, "compile_commands.json")) as file:
        entries = [e for e in json.load(file) if pattern.search(e["file"])]
    version = subprocess.run(["clang-tidy", "--version"], capture_output=True).stdout
    with open(os.path.join(root, ".clang-tidy"), "rb") as file:
        config = file.read()

    def check(entry):
        arguments = shlex.split(entry["command"])
        output = arguments.index("-o")
        del arguments[output:output + 2]
        preprocessed = subprocess.run(arguments + ["-E", "-o", "-"], cwd=entry["directory"],
                                      capture_output=True).stdout
        key = hashlib.sha256(version + config + preprocessed).hexdigest()
        stamp = os.path.join(cache, key)
        if os.path.exists(stamp):
            return entry["file"], 0, ""
        run = subprocess.run(["clang-tidy", "-p", build, "--quiet", entry["file"]],
                             capture_output=True, text=True)
        if run.returncode == 0:
            open(stamp, "w").close()
        return entry["file"], run.returncode, run.stdout

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        for name, status, findings in pool.map(check, entries):
            if status != 0:
                failed += 1
                print(findings, end="")
    print(f"clang-tidy: {len(entries)} sources, {failed} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
