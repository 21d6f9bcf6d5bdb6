"""Merges every family's manifest-<family>.txt into one sorted manifest.txt.

    python3 manifest.py <asset dir>
"""
import glob
import os
import sys


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: manifest.py <asset dir>")
    asset_dir = sys.argv[1]
    entries = {}  # name -> (manifest it came from, line)
    for path in sorted(glob.glob(os.path.join(asset_dir, "manifest-*.txt"))):
        with open(path, encoding="utf-8") as f:
            for line in filter(str.strip, f):
                name = line.split("\t", 1)[0]
                if name in entries and entries[name][0] != path:
                    # Both families write the same file: one overwrote the other.
                    print("manifest: %s comes from %s and %s" % (
                        name, os.path.basename(entries[name][0]), os.path.basename(path)),
                        file=sys.stderr)
                entries[name] = (path, line.rstrip("\n") + "\n")
    with open(os.path.join(asset_dir, "manifest.txt"), "w", encoding="utf-8") as out:
        out.write("".join(line for _, line in (entries[n] for n in sorted(entries))))


if __name__ == "__main__":
    main()
