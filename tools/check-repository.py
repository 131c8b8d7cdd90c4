#!/usr/bin/env python3
"""Refuses what must not be committed: files over 1 MiB that are not on the allow-list,
ELF core dumps under any name, and build output. Reads git's index, so a file that is
staged but not yet committed is caught too.

Usage: check-repository.py [repository]   (default: the current directory)
"""
import fnmatch
import os
import subprocess
import sys

LIMIT = 1024 * 1024
ALLOW_LIST = "tools/large-files.allow"
ELF_MAGIC = b"\x7fELF"
ET_CORE = 4
# What a build leaves behind: its folders, CMake's own files and compiler output.
BUILD_OUTPUT = [
    "build*/*", "*/build*/*", "CMakeFiles/*", "*/CMakeFiles/*", "Testing/*",
    "CMakeCache.txt", "*/CMakeCache.txt", "cmake_install.cmake", "*/cmake_install.cmake",
    "*.o", "*.obj", "*.a", "*.so", "*.so.*", "*.qm", "moc_*.cpp", "qrc_*.cpp", "*.gcda",
]


def git(repository, *arguments, data=None):
    return subprocess.run(["git", "-C", repository, *arguments], input=data,
                          capture_output=True, check=True).stdout


def allowed_patterns(repository):
    path = os.path.join(repository, ALLOW_LIST)
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as allow_list:
        return [line.strip() for line in allow_list
                if line.strip() and not line.lstrip().startswith("#")]


def indexed_blobs(repository):
    """Yields (path, object id) for every file in the index."""
    entries = git(repository, "ls-files", "--stage", "-z").split(b"\0")
    for entry in filter(None, entries):
        header, path = entry.split(b"\t", 1)
        mode, object_id, _stage = header.split(b" ")
        if mode != b"160000":  # a submodule has no blob here
            yield path.decode("utf-8", "surrogateescape"), object_id.decode()


def blob_sizes(repository, object_ids):
    answer = git(repository, "cat-file", "--batch-check=%(objectname) %(objectsize)",
                 data="".join(f"{object_id}\n" for object_id in object_ids).encode())
    return {line.split()[0]: int(line.split()[1]) for line in answer.decode().splitlines()}


def is_core_dump(repository, object_id):
    # Only the ELF header is needed: e_type sits right after the 16-byte identification.
    with subprocess.Popen(["git", "-C", repository, "cat-file", "blob", object_id],
                          stdout=subprocess.PIPE) as blob:
        start = blob.stdout.read(18)
        blob.kill()
    if len(start) < 18 or not start.startswith(ELF_MAGIC):
        return False
    byte_order = "little" if start[5] == 1 else "big"
    return int.from_bytes(start[16:18], byte_order) == ET_CORE


def problems(repository):
    allowed = allowed_patterns(repository)
    blobs = list(indexed_blobs(repository))
    sizes = blob_sizes(repository, sorted({object_id for _path, object_id in blobs}))
    for path, object_id in blobs:
        size = sizes[object_id]
        if any(fnmatch.fnmatchcase(path, pattern) for pattern in BUILD_OUTPUT):
            yield f"{path}: build output"
        elif size >= 18 and is_core_dump(repository, object_id):
            yield f"{path}: a core dump ({size} bytes)"
        elif size > LIMIT and not any(fnmatch.fnmatchcase(path, p) for p in allowed):
            yield f"{path}: {size} bytes, over 1 MiB and not on {ALLOW_LIST}"


def main():
    repository = sys.argv[1] if len(sys.argv) > 1 else "."
    found = list(problems(repository))
    for problem in found:
        print(f"check-repository: {problem}", file=sys.stderr)
    if found:
        return 1
    print("check-repository: no large file, core dump or build output is tracked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
