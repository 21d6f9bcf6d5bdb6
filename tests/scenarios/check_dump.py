"""Checks a scene dump: valid JSON, every node with exactly the promised keys,
the main menu running, and its language button where the menu puts it."""
import json
import sys

NODE_KEYS = {
    "type", "image", "text", "tag", "z", "order", "position", "anchor", "scale",
    "rotation", "opacity", "visible", "size", "box", "world_box", "actions",
    "enabled", "particles", "children",
}


def nodes(node):
    yield node
    for child in node["children"]:
        yield from nodes(child)


def main(path):
    with open(path, encoding="utf-8") as f:
        dump = json.load(f)
    assert set(dump) == {"scene", "time", "root"}, sorted(dump)
    assert dump["scene"] == "HelloWorld", dump["scene"]
    assert dump["root"]["type"] == "Scene", dump["root"]["type"]
    assert 10.5 <= dump["time"] < 10.6, dump["time"]
    all_nodes = list(nodes(dump["root"]))
    for n in all_nodes:
        assert set(n) == NODE_KEYS, sorted(set(n) ^ NODE_KEYS)
    buttons = [n for n in all_nodes
               if n["type"] == "MenuItemImage" and n["image"] == "Multi_Button.png"]
    assert len(buttons) == 1, f"{len(buttons)} language buttons"
    button = buttons[0]
    assert button["enabled"] is True and button["visible"] is True, button
    x, y, w, h = button["world_box"]
    assert abs(x + w / 2 - 100) < 1 and abs(y + h / 2 - 310.31) < 1, button["world_box"]
    assert all(n["enabled"] is None for n in all_nodes if n["type"] == "Sprite")
    print(f"{len(all_nodes)} nodes; language button at {button['world_box']}")


if __name__ == "__main__":
    main(sys.argv[1])
