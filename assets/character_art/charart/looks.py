"""Whole-character pictures: the base characters of each scene and the menu loop."""

from . import face_items, hair, jewellery, rig, tails, tops
from kit.yup import group

DRESS_IRIS = ("#3a6fd8", "#a6e4ff")  # the wardrobe's fixed eyes
MENU_FRAMES = [
    rig.Pose(right_arm="wave"),
    rig.Pose(right_arm="wave"),
    rig.Pose(right_arm="wave", wave=22, head_tilt=-3, tail_bend=0.7),
    rig.Pose(right_arm="wave", wave=4, blink=True),
    rig.Pose(right_arm="wave", wave=-18, head_tilt=3, tail_bend=-0.7),
]


def bare_head(doc, pose, iris=True):
    out = rig.draw_head(doc, pose) + rig.draw_nose(doc)
    for side in "LR":
        if iris:
            out += rig.draw_eye(doc, side, *DRESS_IRIS, lid=False)
        else:
            out += rig.draw_eye_whites(doc, side)
    return out


def dress_character(doc):
    """Wardrobe base: everything she wears and her face paint come as separate sprites."""
    pose = rig.Pose()
    return rig.draw_body(doc, pose) + bare_head(doc, pose)


def makeup_character(doc):
    """Makeup base: face without make-up, in her shell top."""
    pose = rig.Pose()
    return rig.draw_body(doc, pose) + tops.draw_top(doc, 1) + bare_head(doc, pose, iris=False)


def dress_eyes(doc):
    return "".join(rig.draw_eye(doc, side, *DRESS_IRIS) for side in "LR")


def dress_lips(doc):
    return face_items.draw_lips(doc, 1)


def full_face(doc, pose, shadow=8):
    out = [rig.draw_head(doc, pose), rig.draw_nose(doc)]
    if pose.blink:
        out.append("".join(rig.draw_closed_eye(doc, side) for side in "LR"))
        out.append(face_items.draw_brow(doc, 1))
    else:
        for side in "LR":
            out.append(rig.draw_eye_whites(doc, side))
        out += [face_items.draw_brow(doc, 1), face_items.draw_lens(doc, 1),
                face_items.draw_shadow(doc, shadow), face_items.draw_lash(doc, 1)]
    out += [face_items.draw_lips(doc, 1), face_items.draw_blush(doc, 1)]
    return group("".join(out), transform=rig.head_transform(pose))


def menu_character(doc, frame):
    """The whole mermaid waving, frame 1..5 of the menu loop."""
    pose = MENU_FRAMES[frame - 1]
    out = [rig.draw_body(doc, pose), tops.draw_top(doc, 1), full_face(doc, pose),
           jewellery.draw_necklace(doc, 1), hair.draw_hair(doc, 1, pose),
           group(jewellery.draw_earrings(doc, 1), transform=rig.head_transform(pose)),
           jewellery.draw_bracelet(doc, 1), tails.draw_tail(doc, 1, pose.tail_bend, curled=True)]
    return "".join(out)
