"""Merges the named families' manifest-<family>.txt into one sorted manifest.txt.

    python3 manifest.py <asset dir> <family>...

Only the named lists are read, so a list left behind by a family that no
longer exists cannot bring back files.
"""
import os
import sys


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: manifest.py <asset dir> <family>...")
    asset_dir, families = sys.argv[1], sys.argv[2:]
    entries = {}  # name -> (manifest it came from, line)
    clashes = []
    for family in families:
        path = os.path.join(asset_dir, "manifest-%s.txt" % family)
        if not os.path.exists(path):
            sys.exit("manifest: %s is missing; build assets_%s first" % (
                os.path.basename(path), family))
        with open(path, encoding="utf-8") as f:
            for line in filter(str.strip, f):
                name = line.split("\t", 1)[0]
                if name in entries and entries[name][0] != path:
                    clashes.append("%s comes from %s and %s" % (
                        name, os.path.basename(entries[name][0]), os.path.basename(path)))
                entries[name] = (path, line.rstrip("\n") + "\n")
    if clashes:
        # Two families wrote the same file: which one the game gets depends on
        # the order they ran in.
        sys.exit("manifest: " + "\nmanifest: ".join(clashes))
    with open(os.path.join(asset_dir, "manifest.txt"), "w", encoding="utf-8") as out:
        out.write("".join(line for _, line in (entries[n] for n in sorted(entries))))


if __name__ == "__main__":
    main()
