#!/usr/bin/env python3
"""Splits the game's assets into packs by screen (pack_plan.txt and the
screen plan), each named by a hash of its content, and writes the pack
list the page reads.

    make_packs.py ASSETS PLAN OUT_DIR

writes OUT_DIR/packs/<name>.<hash>.pack and OUT_DIR/packs.<hash>.json and
prints the list's file name. A pack is its files one after another; the
list gives each file's place in its pack, and for each screen the packs it
needs and the screens that can follow it."""
import fnmatch
import hashlib
import json
import os
import sys


def read_screen_plan(path):
    screens, order, current = {}, [], None
    with open(path, encoding="utf-8") as f:
        for line in f:
            word, _, value = line.rstrip("\r\n").partition(" ")
            if not value:
                continue
            if word == "scene":
                current = screens.setdefault(value, {"images": [], "next": []})
                if value not in order:
                    order.append(value)
            elif current is not None and word in ("image", "next"):
                current["images" if word == "image" else "next"].append(value)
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
                blocks.append({"kind": word, "name": value, "files": []})
            elif word == "file" and blocks:
                blocks[-1]["files"].append(value)
            else:
                sys.exit(f"pack plan: cannot read {line!r}")
    return blocks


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
            blocks.append({"kind": "screen", "name": key, "files": []})
    present = set(all_files(assets))
    placed, packs = {}, []
    for block in blocks:
        wanted = list(block["files"])
        if block["kind"] == "screen":
            wanted = screens.get(block["name"], {"images": []})["images"] + wanted
        files = []
        expanded = []
        for name in wanted:
            if "*" in name or "?" in name:
                expanded += fnmatch.filter(sorted(present), name)
            else:
                expanded.append(name)
        for name in expanded:
            if name in present and name not in placed:
                placed[name] = len(packs)
                files.append(name)
        packs.append({"name": block["name"], "files": files})
    rest = [n for n in sorted(present) if n not in placed]
    if rest:
        for name in rest:
            placed[name] = len(packs)
        packs.append({"name": "rest", "files": rest})

    os.makedirs(os.path.join(out, "packs"), exist_ok=True)
    listed = []
    for pack in packs:
        body, entries = bytearray(), []
        for name in pack["files"]:
            with open(os.path.join(assets, name), "rb") as f:
                data = f.read()
            entries.append([name, len(body), len(data)])
            body += data
        digest = hashlib.sha256(body).hexdigest()[:16]
        file = f"packs/{pack['name']}.{digest}.pack"
        path = os.path.join(out, file)
        if not os.path.exists(path):
            with open(path + ".part", "wb") as f:
                f.write(body)
            os.replace(path + ".part", path)
        listed.append({"name": pack["name"], "file": file, "bytes": len(body), "files": entries})

    scenes = {}
    for key, screen in screens.items():
        needs = sorted({placed[n] for n in screen["images"] if n in placed})
        block = next((b for b in blocks if b["kind"] == "screen" and b["name"] == key), None)
        needs = sorted(set(needs) | {placed[n] for n in (block or {"files": []})["files"] if n in placed})
        scenes[key] = {"packs": needs, "next": screen["next"]}
    text = json.dumps({"packs": listed, "scenes": scenes}, separators=(",", ":"), sort_keys=True)
    name = "packs.%s.json" % hashlib.sha256(text.encode()).hexdigest()[:16]
    with open(os.path.join(out, name), "w", encoding="utf-8") as f:
        f.write(text)
    print(name)


if __name__ == "__main__":
    main()
