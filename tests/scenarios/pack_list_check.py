#!/usr/bin/env python3
"""The browser's pack list names, for each screen, every pack holding a file
the screen uses: a small plan whose screens share files, then the game's own
assets and plans.

    pack_list_check.py MAKE_PACKS ASSETS PACK_PLAN"""
import fnmatch
import glob
import json
import os
import subprocess
import sys
import tempfile


def make(make_packs, assets, pack_plan, out):
    run = subprocess.run([sys.executable, make_packs, assets, pack_plan, out],
                         capture_output=True, text=True)
    if run.returncode != 0:
        return None, run.stderr.strip()
    with open(glob.glob(os.path.join(out, "packs.*.json"))[0], encoding="utf-8") as f:
        return json.load(f), ""


def uses(assets, pack_plan):
    """What each screen uses: its plan's images and files (not its music,
    which it does not wait for), and the files its pack-plan block names."""
    used, current = {}, None
    with open(os.path.join(assets, "scene_images.txt"), encoding="utf-8") as f:
        for line in f:
            word, _, value = line.rstrip("\n").partition(" ")
            if word == "scene":
                current = used.setdefault(value, set())
            elif word in ("image", "file") and current is not None:
                current.add(value)
    present = [os.path.relpath(os.path.join(d, n), assets).replace(os.sep, "/")
               for d, _, names in os.walk(assets) for n in names]
    with open(pack_plan, encoding="utf-8") as f:
        for line in f:
            word, _, value = line.rstrip("\n").partition(" ")
            if word in ("screen", "pack"):
                current = used.setdefault(value, set()) if word == "screen" else None
            elif word == "file" and current is not None:
                current.update(fnmatch.filter(present, value))
    return used


def faults(listed, used):
    owner = {name: n for n, pack in enumerate(listed["packs"]) for name, _, _ in pack["files"]}
    found = []
    for key, files in sorted(used.items()):
        needs = set(listed["scenes"].get(key, {"packs": []})["packs"])
        for name in sorted(files):
            if name not in owner:
                found.append(f"{key}: {name} is in no pack")
            elif owner[name] not in needs:
                found.append(f"{key}: {name} is in pack {listed['packs'][owner[name]]['name']}, "
                             f"which its entry does not name")
    return found


def write(folder, name, text):
    path = os.path.join(folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def small_plan(make_packs, work):
    """B shares a picture with A (read from A's cache when recorded before),
    and one with C that goes in a pack of what they share; B has a font in a
    folder and a picked picture that only the pack plan names. A listed file
    that is no asset is refused."""
    assets = os.path.join(work, "assets")
    for name in ("a.png", "shared.png", "b.png", "c.png", "pick 1.png", "fonts/f.ttf",
                 "song.mp3"):
        write(assets, name, name)
    write(assets, "scene_images.txt",
          "scene A\nimage a.png\nimage shared.png\nmusic song.mp3\nnext B\n"
          "scene B\nimage b.png\nimage shared.png\nfile fonts/f.ttf\n"
          "scene C\nimage c.png\nimage b.png\n")
    write(work, "pack_plan.txt", "screen A\nfile scene_images.txt\npack music\nfile song.mp3\n"
          "pack both\nshared B C\nscreen B\nfile pick *.png\n")
    pack_plan = os.path.join(work, "pack_plan.txt")
    listed, error = make(make_packs, assets, pack_plan, os.path.join(work, "out"))
    if listed is None:
        return [f"the small plan: {error}"]
    found = faults(listed, uses(assets, pack_plan))
    for key, wanted in (("B", ["A", "both", "B"]), ("C", ["both", "C"])):
        names = [listed["packs"][n]["name"] for n in listed["scenes"][key]["packs"]]
        if names != wanted:
            found.append(f"the small plan: {key} needs {names}, not {wanted}")
    if "music" in [listed["packs"][n]["name"] for n in listed["scenes"]["A"]["packs"]]:
        found.append("the small plan: A waits for its music")
    write(assets, "scene_images.txt", "scene A\nimage a.png\nimage gone.png\n")
    gone, error = make(make_packs, assets, pack_plan, os.path.join(work, "out-gone"))
    if gone is not None or "gone.png" not in error:
        found.append(f"the small plan: a listed file that is no asset is let through ({error!r})")
    return found


def main():
    make_packs, assets, pack_plan = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as work:
        found = small_plan(make_packs, os.path.join(work, "small"))
        listed, error = make(make_packs, assets, pack_plan, os.path.join(work, "game"))
        if listed is None:
            found.append(f"the game's packs: {error}")
        else:
            found += faults(listed, uses(assets, pack_plan))
    for line in found:
        print(line)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
