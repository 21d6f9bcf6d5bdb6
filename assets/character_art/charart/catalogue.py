"""Every image of the character family: file name -> SVG builder."""

import math
from functools import partial

from . import face_items, hair, jewellery, layout, looks, props, rig, spa, tails, tops
from .cards import card_svg
from kit.yup import Doc, Path, group, num, path, rotate_about

CX = rig.CX

# Wardrobe categories: worn pattern, catalogue pattern, drawing, card colour, card crop
DRESS_CATEGORIES = {
    "top": ("Top %d_Use.png", "Top %d_Penal.png", tops.draw_top, "#ffd1e8",
            (CX, 60, 600, 600)),
    "earrings": ("Dressupearings %d_Use.png", "Dressupearing %d_Penal.png",
                 lambda doc, k: jewellery.draw_earrings(doc, k), "#d4efff", None),
    "hair": ("DressupHair %d_Use.png", "DressupHair %d_Penal.png", hair.draw_hair, "#ffe7c2",
             None),
    "necklace": ("DressupNecklace %d_Use.png", "Dressupnecklace %d_Penal.png",
                 lambda doc, k: jewellery.draw_necklace(doc, k), "#e6dcff",
                 (CX, 290, 330, 330)),
    "bracelet": ("Braclate %d_Use.png", "Braclate %d_Penal.png", jewellery.draw_bracelet,
                 "#d6f7e4", None),
    "prop": ("Prop %d_Use.png", "Prop %d_Penal.png", props.draw_prop, "#fff1b8",
             (rig.HOLD_HAND[0], 560, 720, 920)),
    "tail": ("Tail %d_Use.png", "Tail %d_Penal.png", tails.draw_tail, "#c9f1f4",
             (560, -1560, 1500, 2720)),
}

MAKEUP_CATEGORIES = {
    "lens": ("Lence %d_Use.png", "Lence %d_Penal.png", face_items.draw_lens, "#d6ecff"),
    "lash": ("Eye Lash %d_Use.png", "Eye Lash %d_Penal.png", face_items.draw_lash, "#efe0ff"),
    "shadow": ("Eye-Shadow-%d_Use.png", "Eye Shadow %d_Penal.png", face_items.draw_shadow,
               "#ffe0f0"),
    "hair": ("makeupHair %d_Use.png", "Hair %d_Penal.png", hair.draw_hair, "#ffe7c2"),
    "lips": ("Lips-%d_Use.png", "Lip %d_Penal.png", face_items.draw_lips, "#ffd6dc"),
    "blush": ("Blusher %d_Use.png", "Blusher %d_Penal.png", face_items.draw_blush, "#ffe3d6"),
    "eyebrow": ("Eye-Brow-%d_Use.png", "Eye Brow %d_Penal.png", face_items.draw_brow, "#f3e6d8"),
    "earrings": ("Earing %d_Use.png", "Earing %d_Penal.png",
                 lambda doc, k: jewellery.draw_earrings(doc, k, makeup=True), "#d4efff"),
    "necklace": ("Neckless %d_Use.png", "Neckless %d_Penal.png",
                 lambda doc, k: jewellery.draw_necklace(doc, k, makeup=True), "#e6dcff"),
}


def scene_svg(canvas, draw):
    """Cut a drawing in rig units out of its scene around the sprite's position."""
    doc = Doc()
    body = group(draw(doc), transform=canvas.scene.transform())
    if canvas.rotate:
        # the game turns this sprite; draw it turned back so it ends up upright
        body = group(body, transform="rotate(%s %s %s)" % (
            num(-canvas.rotate), num(canvas.cx), num(layout.DESIGN_H - canvas.cy)))
    return doc.render(canvas.w, canvas.h, canvas.viewbox(), body)


def icon_svg(w, h, draw):
    doc = Doc()
    return doc.render(w, h, (-w / 2, -h / 2, w, h), draw(doc))


# Card contents ---------------------------------------------------------------


def _portrait(doc, k):
    pose = rig.Pose()
    return (rig.draw_body(doc, pose) + looks.full_face(doc, pose, shadow=1)
            + hair.draw_hair(doc, k, pose))


def _pair(doc, k, makeup):
    return jewellery.draw_earrings(doc, k, makeup, anchors=[(CX - 70, 640), (CX + 70, 640)])


def _bracelet_alone(doc, k):
    """The bracelet off the wrist, band level, its far side showing."""
    (cx, cy), _, across = jewellery.wrist_frame()
    ang = math.degrees(math.atan2(across[1], across[0]))
    body = jewellery.draw_bracelet_back(doc, k) + jewellery.draw_bracelet(doc, k)
    return group(body, transform=rotate_about(-ang, cx, cy))


def _face_part(part):
    def draw(doc, k):
        pose = rig.Pose()
        head = rig.draw_head(doc, pose)
        out = ""
        if part in ("lens", "lash", "shadow", "eyebrow"):
            if part == "shadow":
                out += face_items.draw_shadow(doc, k)
            if part == "eyebrow":
                out += face_items.draw_brow(doc, k)
            out += rig.draw_eye_whites(doc, "R")
            if part == "lens":
                out += face_items.draw_lens(doc, k)
            else:
                out += rig.draw_eye(doc, "R", *looks.DRESS_IRIS, lid=False)
            if part == "lash":
                out += face_items.draw_lash(doc, k)
            else:
                out += rig.draw_lid_line(doc, "R")
        elif part == "lips":
            out += face_items.draw_lips(doc, k)
        elif part == "blush":
            out += rig.draw_nose(doc) + face_items.draw_blush(doc, k)
        if part == "lips":
            return head + out
        # the card shows her right side only: no sliver of the other eye at its edge
        right = doc.clip(path(str(Path().M(CX - 12, -2000).L(CX + 2000, -2000)
                                  .L(CX + 2000, 2000).L(CX - 12, 2000).Z())))
        return head + group(out, clip_path=right)
    return draw


EX, EY = rig.EYES["R"]
MAKEUP_CARD_CONTENT = {
    "lens": (_face_part("lens"), (EX, EY - 2, 150, 150)),
    "lash": (_face_part("lash"), (EX + 14, EY + 16, 190, 190)),
    "shadow": (_face_part("shadow"), (EX + 6, EY + 20, 180, 180)),
    "hair": (_portrait, (CX, 610, 900, 900)),
    "lips": (_face_part("lips"), (rig.LIPS[0], rig.LIPS[1], 130, 130)),
    "blush": (_face_part("blush"), (rig.CHEEKS["R"][0] - 20, rig.CHEEKS["R"][1], 170, 170)),
    "eyebrow": (_face_part("eyebrow"), (EX + 6, EY + 56, 170, 170)),
    "earrings": (lambda doc, k: _pair(doc, k, True), (CX, 590, 260, 260)),
    "necklace": (lambda doc, k: jewellery.draw_necklace(doc, k, makeup=True),
                 (CX, 290, 330, 330)),
}
DRESS_CARD_CONTENT = {
    "earrings": (lambda doc, k: _pair(doc, k, False), (CX, 590, 260, 260)),
    "hair": (_portrait, (CX, 610, 900, 900)),
    "bracelet": (_bracelet_alone, (rig.WRIST_L[0] + 4, rig.WRIST_L[1] - 30, 150, 150)),
    "prop": (lambda doc, k: props.draw_prop(doc, k, grip=False), None),
}


# The part of each card's picture that the lock mark must not hide: an ellipse
# (cx, cy, rx, ry) in rig units. Categories left out use most of their crop.
_FACE_CORE = (CX, 652.0, 215.0, 232.0)  # her face from the fringe to the chin
_PAIR_CORE = (CX, 590.0, 118.0, 66.0)
CARD_CORE = {
    "lens": (EX, EY, 66.0, 52.0),
    "lash": (EX + 8, EY + 20, 82.0, 68.0),
    "shadow": (EX + 4, EY + 20, 78.0, 68.0),
    "hair": _FACE_CORE,
    "lips": (rig.LIPS[0], rig.LIPS[1], 60.0, 32.0),
    "blush": (rig.CHEEKS["R"][0], rig.CHEEKS["R"][1], 60.0, 40.0),
    "eyebrow": (EX + 4, EY + 58, 76.0, 66.0),
    "earrings": _PAIR_CORE,
}
_NECKLACE_CORE = (CX, 310.0, 150.0, 165.0)
CARD_CORE["necklace"] = _NECKLACE_CORE
DRESS_CARD_CORE = {"hair": _FACE_CORE, "earrings": _PAIR_CORE, "necklace": _NECKLACE_CORE,
                   "top": (CX, 110.0, 290.0, 270.0)}


def jobs():
    """(file name, function returning SVG text) for every image of the family."""
    out = []
    for frame in range(1, 6):
        out.append(("Character-%d.png" % frame,
                    partial(scene_svg, layout.MENU_CHARACTER,
                            partial(looks.menu_character, frame=frame))))
    out.append(("dress_Character.png", partial(scene_svg, layout.DRESS_CHARACTER,
                                               looks.dress_character)))
    out.append(("Dressupeyes_Use.png", partial(scene_svg, layout.DRESS_EYES, looks.dress_eyes)))
    out.append(("Dressuplips_Use.png", partial(scene_svg, layout.DRESS_LIPS, looks.dress_lips)))
    out.append(("makeup_Character.png", partial(scene_svg, layout.MAKEUP_CHARACTER,
                                                looks.makeup_character)))
    for cat, (use, penal, draw, colour, crop) in DRESS_CATEGORIES.items():
        canvas = layout.DRESS_WORN[cat]
        content, card_crop = DRESS_CARD_CONTENT.get(cat, (draw, crop))
        card_crop = card_crop or crop
        for k in range(1, 11):
            out.append((use % k, partial(scene_svg, canvas, partial(draw, k=k))))
            out.append((penal % k, partial(card_svg, layout.DRESS_CARD[cat], colour,
                                           partial(content, k=k), card_crop,
                                           core=DRESS_CARD_CORE.get(cat),
                                           lock=layout.DRESS_LOCK[cat])))
    for cat, (use, penal, draw, colour) in MAKEUP_CATEGORIES.items():
        canvas = layout.MAKEUP_WORN[cat]
        content, card_crop = MAKEUP_CARD_CONTENT[cat]
        for k in range(1, 11):
            out.append((use % k, partial(scene_svg, canvas, partial(draw, k=k))))
            out.append((penal % k, partial(card_svg, layout.MAKEUP_CARD[cat], colour,
                                           partial(content, k=k), card_crop,
                                           core=CARD_CORE.get(cat), lock=layout.MAKEUP_LOCK)))
    out += spa_jobs()
    return out


def spa_jobs():
    out = [
        ("spa_character.png", partial(scene_svg, layout.SPA_CHARACTER, spa.draw_character)),
        ("Close-eyes.png", partial(scene_svg, layout.SPA_CLOSED_EYES, spa.draw_closed_eyes)),
        ("Towel.png", partial(scene_svg, layout.SPA_TOWEL, spa.draw_towel)),
        ("Blackheads-use-1.png", partial(scene_svg, layout.SPA_BLACKHEADS, spa.draw_blackheads)),
        ("Soap_Mask.png", partial(scene_svg, layout.SPA_FACE_LAYER, spa.draw_soap)),
        ("Mask-1.png", partial(scene_svg, layout.SPA_FACE_LAYER, partial(spa.draw_mask, k=1))),
        ("Mask-2.png", partial(scene_svg, layout.SPA_FACE_LAYER, partial(spa.draw_mask, k=2))),
        ("Pimple-Dots'.png", partial(icon_svg, 44, 44, spa.draw_pimple)),
        ("Water_Drop.png", partial(icon_svg, 32, 44, lambda doc: spa.draw_drop())),
    ]
    for name, canvas in layout.SPA_BROW_HAIRS.items():
        x, y = canvas.scene.to_rig(canvas.cx, canvas.cy)
        top = canvas.scene.to_rig(canvas.cx, canvas.cy + canvas.h / 2)[1]
        out.append((name, partial(scene_svg, canvas,
                                  partial(lambda doc, x, y, top: spa.draw_stray_hair(
                                      doc, x, y, top), x=x, y=y, top=top))))
    return out
