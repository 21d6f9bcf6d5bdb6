#!/usr/bin/env python3
"""Splits the game's assets into packs by screen (pack_plan.txt and the
screen plan), each named by a hash of its content, and writes the pack
list the page reads.

    make_packs.py ASSETS PLAN OUT_DIR

writes OUT_DIR/packs/<name>.<hash>.pack and OUT_DIR/packs.<hash>.json (each
also compressed, as <file>.gz, where that pays) and prints the list's file
name. A pack is its files one after another, each content once; the list
gives each file's place in its pack, and for each screen the packs it needs
and the screens that can follow it."""
import fnmatch
import gzip
import hashlib
import json
import os
import sys


# The screen plan's words: a screen's images and other files it waits for,
# its music (which it does not wait for: the pack plan places it), and the
# screens that follow it.
PLAN_WORDS = {"image": "files", "file": "files", "music": "music", "next": "next"}


def read_screen_plan(path):
    screens, order, current = {}, [], None
    with open(path, encoding="utf-8") as f:
        for line in f:
            word, _, value = line.rstrip("\r\n").partition(" ")
            if not value:
                continue
            if word == "scene":
                current = screens.setdefault(value, {"files": [], "music": [], "next": []})
                if value not in order:
                    order.append(value)
            elif current is not None and word in PLAN_WORDS:
                current[PLAN_WORDS[word]].append(value)
    return screens, order


def read_pack_plan(path):
    blocks = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            word, _, value = line.partition(" ")
            if word in ("screen", "pack"):
                blocks.append({"kind": word, "name": value, "files": [], "shared": []})
            elif word == "file" and blocks:
                blocks[-1]["files"].append(value)
            elif word == "shared" and blocks and blocks[-1]["kind"] == "pack":
                blocks[-1]["shared"] += value.split()
            else:
                sys.exit(f"pack plan: cannot read {line!r}")
    return blocks


# A pack is also kept compressed (".gz", which the page unpacks) when that
# saves at least this share of it: its text, its font; not its pictures.
WORTH_PACKING = 0.02


def write_once(path, data):
    if os.path.exists(path):
        return
    with open(path + ".part", "wb") as f:
        f.write(data)
    os.replace(path + ".part", path)


def all_files(assets):
    found = []
    for folder, _, names in os.walk(assets):
        for name in names:
            found.append(os.path.relpath(os.path.join(folder, name), assets).replace(os.sep, "/"))
    return sorted(found)


def main():
    assets, plan_file, out = sys.argv[1:4]
    screens, screen_order = read_screen_plan(os.path.join(assets, "scene_images.txt"))
    blocks = read_pack_plan(plan_file)
    named = {b["name"] for b in blocks if b["kind"] == "screen"}
    for key in screen_order:
        if key not in named:
            blocks.append({"kind": "screen", "name": key, "files": [], "shared": []})
    present = set(all_files(assets))
    absent = sorted({(key, name) for key, screen in screens.items() for name in screen["files"]
                     if name not in present})
    if absent:
        sys.exit("screen plan: %s lists %s, which is no asset" % absent[0])

    def expand(names):
        found = []
        for name in names:
            if "*" in name or "?" in name:
                found += fnmatch.filter(sorted(present), name)
            elif name in present:
                found.append(name)
        return found

    # What each screen uses: the plan's files, then its pack-plan block's.
    uses = {key: list(screen["files"]) for key, screen in screens.items()}
    for block in blocks:
        if block["kind"] == "screen":
            uses.setdefault(block["name"], [])
            uses[block["name"]] += expand(block["files"])

    def shared_by(keys):
        counts = {}
        for key in keys:
            for name in dict.fromkeys(uses.get(key, [])):
                counts[name] = counts.get(name, 0) + 1
        return [name for name, count in counts.items() if count > 1]

    placed, packs = {}, []
    for block in blocks:
        if block["kind"] == "screen":
            expanded = uses[block["name"]]
        else:
            expanded = expand(block["files"]) + shared_by(block["shared"])
        files = []
        for name in expanded:
            if name not in placed:
                placed[name] = len(packs)
                files.append(name)
        packs.append({"name": block["name"], "files": files})
    rest = [n for n in sorted(present) if n not in placed]
    if rest:
        for name in rest:
            placed[name] = len(packs)
        packs.append({"name": "rest", "files": rest})

    # A file the same as one before it (an animation's repeated frame, say)
    # goes in that one's pack, and both names read the same bytes.
    contents, first_of = {}, {}
    for n, pack in enumerate(packs):
        for name in list(pack["files"]):
            with open(os.path.join(assets, name), "rb") as f:
                contents[name] = f.read()
            twin = first_of.setdefault(hashlib.sha256(contents[name]).digest(), name)
            if twin != name and placed[twin] != n:
                pack["files"].remove(name)
                packs[placed[twin]]["files"].append(name)
                placed[name] = placed[twin]

    os.makedirs(os.path.join(out, "packs"), exist_ok=True)
    listed = []
    for pack in packs:
        body, entries, at = bytearray(), [], {}
        for name in pack["files"]:
            data = contents[name]
            key = hashlib.sha256(data).digest()
            if key not in at:
                at[key] = len(body)
                body += data
            entries.append([name, at[key], len(data)])
        digest = hashlib.sha256(body).hexdigest()[:16]
        file = f"packs/{pack['name']}.{digest}.pack"
        write_once(os.path.join(out, file), body)
        entry = {"name": pack["name"], "file": file, "bytes": len(body), "files": entries}
        packed = gzip.compress(body, 9, mtime=0)
        if len(packed) <= len(body) * (1 - WORTH_PACKING):
            write_once(os.path.join(out, file + ".gz"), packed)
            entry["gz"] = len(packed)
        listed.append(entry)

    scenes = {}
    for key, screen in screens.items():
        scenes[key] = {"packs": sorted({placed[n] for n in uses[key]}), "next": screen["next"]}
    text = json.dumps({"packs": listed, "scenes": scenes}, separators=(",", ":"), sort_keys=True)
    name = "packs.%s.json" % hashlib.sha256(text.encode()).hexdigest()[:16]
    write_once(os.path.join(out, name), text.encode())
    write_once(os.path.join(out, name + ".gz"), gzip.compress(text.encode(), 9, mtime=0))
    print(name)


if __name__ == "__main__":
    main()
