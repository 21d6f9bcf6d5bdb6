#!/usr/bin/env python3
"""What a .wasm holds, library by library.

    wasm-sizes.py GAME.wasm NAME=FILE[,FILE...]... [--top N] [--gz]

GAME.wasm must carry function names (link with --profiling-funcs). Each
function body is counted under the first library whose archives or objects
define its name; bodies of no listed library go under "other", data segments under
"data". Prints bytes and the share of each, largest first, and with --top
the largest functions of each; with --gz also each library's bodies
compressed on their own (a guide: the file is compressed as a whole).
"""
import subprocess
import sys
import zlib
from collections import defaultdict

NM = "/usr/lib/llvm-14/bin/llvm-nm"


def leb(data, pos):
    result = shift = 0
    while True:
        byte = data[pos]
        pos += 1
        result |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return result, pos


def name(data, pos):
    size, pos = leb(data, pos)
    return data[pos:pos + size].decode("utf-8", "replace"), pos + size


def sections(data):
    pos = 8
    while pos < len(data):
        kind = data[pos]
        size, pos = leb(data, pos + 1)
        yield kind, data[pos:pos + size]
        pos += size


def imported_functions(body):
    count, pos = leb(body, 0)
    functions = 0
    for _ in range(count):
        _, pos = name(body, pos)
        _, pos = name(body, pos)
        kind = body[pos]
        pos += 1
        if kind == 0:
            _, pos = leb(body, pos)
            functions += 1
        elif kind == 1:
            pos += 1
            flags, pos = leb(body, pos + 0)
            _, pos = leb(body, pos)
            if flags & 1:
                _, pos = leb(body, pos)
        elif kind == 2:
            flags, pos = leb(body, pos)
            _, pos = leb(body, pos)
            if flags & 1:
                _, pos = leb(body, pos)
        elif kind == 3:
            pos += 2
    return functions


def body_sizes(body):
    count, pos = leb(body, 0)
    sizes = []
    for _ in range(count):
        size, pos = leb(body, pos)
        sizes.append((size, body[pos:pos + size]))
        pos += size
    return sizes


def function_names(body):
    pos = 0
    names = {}
    while pos < len(body):
        kind = body[pos]
        size, pos = leb(body, pos + 1)
        end = pos + size
        if kind == 1:
            count, p = leb(body, pos)
            for _ in range(count):
                index, p = leb(body, p)
                names[index], p = name(body, p)
        pos = end
    return names


def defined_symbols(paths):
    out = subprocess.run([NM, "--defined-only", "-j", "-C", *paths.split(",")], capture_output=True,
                         text=True).stdout
    return {line.strip() for line in out.splitlines() if line.strip() and not line.endswith(":")}


def main(argv):
    top = 0
    packed = "--gz" in argv
    if packed:
        argv.remove("--gz")
    if "--top" in argv:
        at = argv.index("--top")
        top = int(argv[at + 1])
        del argv[at:at + 2]
    wasm, libraries = argv[0], [arg.split("=", 1) for arg in argv[1:]]
    data = open(wasm, "rb").read()
    imports, sizes, names, data_bytes, data_body = 0, [], {}, 0, b""
    for kind, body in sections(data):
        if kind == 2:
            imports = imported_functions(body)
        elif kind == 10:
            sizes = body_sizes(body)
        elif kind == 11:
            data_bytes, data_body = len(body), body
        elif kind == 0:
            section, pos = name(body, 0)
            if section == "name":
                names = function_names(body[pos:])
    owners = [(label, defined_symbols(path)) for label, path in libraries]
    totals, largest, bodies = defaultdict(int), defaultdict(list), defaultdict(list)
    for i, (size, code) in enumerate(sizes):
        fn = names.get(imports + i, "?")
        owner = next((label for label, symbols in owners if fn in symbols), "other")
        totals[owner] += size
        largest[owner].append((size, fn))
        bodies[owner].append(code)
    totals["data"] = data_bytes
    bodies["data"] = [data_body]
    whole = sum(totals.values())
    for label, size in sorted(totals.items(), key=lambda item: -item[1]):
        gz = f" {len(zlib.compress(b''.join(bodies[label]), 9)):9d} gz" if packed else ""
        print(f"{label:16} {size:9d} {100 * size / whole:5.1f}%{gz}")
        for size, fn in sorted(largest[label], reverse=True)[:top]:
            print(f"    {size:8d} {fn[:100]}")
    print(f"{'all':16} {whole:9d}  (file {len(data)})")


if __name__ == "__main__":
    main(sys.argv[1:])
