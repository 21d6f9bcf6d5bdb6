"""Where the game shows each image: scene transforms and sprite canvases.

A scene point is rig point * k + (ax, ay) in the 768 x 1024 design space
(y up). Every worn image is cut from its scene around the sprite's design
position, so it lands on the body wherever the game centres it.
"""

from dataclasses import dataclass

from .rig import CX, EYE_DX, EYE_Y
from kit.yup import num

DESIGN_H = 1024.0


@dataclass(frozen=True)
class Scene:
    name: str
    ax: float
    ay: float
    k: float

    def transform(self):
        return "translate(%s %s) scale(%s)" % (num(self.ax), num(DESIGN_H - self.ay), self.k)

    def to_scene(self, x, y):
        return (self.ax + self.k * x, self.ay + self.k * y)

    def to_rig(self, x, y):
        return ((x - self.ax) / self.k, (y - self.ay) / self.k)


# Makeup table: the rig itself.
MAKEUP = Scene("makeup", 0.0, 0.0, 1.0)

# The wardrobe shows the makeup table's face images at 0.23; its face is the
# rig at 0.23, offset so those images land on it (mean over the four images).
DRESS_FACE_SCALE = 0.23
_FACE_PAIRS = [
    ((412.952057, 840.46051), (363.035675, 734.634338)),  # eyebrow
    ((413.950409, 827.481873), (370.022552, 674.732727)),  # eye shadow
    ((411.953674, 827.481873), (363.034027, 679.724548)),  # eyelash
    ((411.953674, 799.52771), (366.027466, 566.909851)),  # blush
]
DRESS = Scene(
    "dress",
    sum(d[0] - DRESS_FACE_SCALE * m[0] for d, m in _FACE_PAIRS) / len(_FACE_PAIRS),
    sum(d[1] - DRESS_FACE_SCALE * m[1] for d, m in _FACE_PAIRS) / len(_FACE_PAIRS),
    DRESS_FACE_SCALE,
)

# Spa: eyes under the two cucumber slices at (279.17, 616.83) and (474.85, 616.83).
SPA_K = (474.850372 - 279.171753) / (2 * EYE_DX)
SPA = Scene("spa", (279.171753 + 474.850372) / 2 - SPA_K * CX, 616.82782 - SPA_K * EYE_Y, SPA_K)

# Main menu: the whole mermaid, about three quarters of the screen high.
MENU = Scene("menu", 287.0, 582.0, 0.2)


@dataclass(frozen=True)
class Canvas:
    scene: Scene
    cx: float
    cy: float
    w: int
    h: int
    rotate: float = 0.0  # the game turns the sprite by this many degrees

    def viewbox(self):
        return (self.cx - self.w / 2, DESIGN_H - self.cy - self.h / 2, self.w, self.h)


# Base characters and face pieces
DRESS_CHARACTER = Canvas(DRESS, 408.958588, 685.714722, 400, 430)
DRESS_EYES = Canvas(DRESS, 412.952057, 826.483459, 76, 32)
DRESS_LIPS = Canvas(DRESS, 411.953674, 788.545776, 34, 24)
MAKEUP_CHARACTER = Canvas(MAKEUP, 365.0, 523.0, 806, 1046)
SPA_CHARACTER = Canvas(SPA, 381.004486, 474.062347, 774, 948)
MENU_CHARACTER = Canvas(MENU, 361.037323, 398.186951, 560, 800)

# Worn items, one canvas per category (all ten items share it)
DRESS_WORN = {
    "top": Canvas(DRESS, 420.938904, 668.742554, 210, 200),
    "necklace": Canvas(DRESS, 418.94223, 734.634338, 90, 100),
    "hair": Canvas(DRESS, 412.952057, 802.522827, 250, 480),
    "earrings": Canvas(DRESS, 410.955322, 792.539185, 136, 64),
    "bracelet": Canvas(DRESS, 272.183228, 526.975403, 50, 46),
    "prop": Canvas(DRESS, 591.658508, 747.612976, 210, 320),
    "tail": Canvas(DRESS, 438.904449, 310.334534, 400, 640),
}
MAKEUP_WORN = {
    "eyebrow": Canvas(MAKEUP, 363.035675, 734.634338, 330, 96),
    "lens": Canvas(MAKEUP, 363.034027, 665.747437, 260, 100),
    "shadow": Canvas(MAKEUP, 370.022552, 674.732727, 380, 170),
    "lash": Canvas(MAKEUP, 363.034027, 679.724548, 420, 170),
    "necklace": Canvas(MAKEUP, 383.001221, 262.409943, 380, 380),
    "earrings": Canvas(MAKEUP, 372.019257, 537.957397, 540, 270),
    "hair": Canvas(MAKEUP, 365.030731, 566.909851, 768, 1140),
    "lips": Canvas(MAKEUP, 364.03241, 511.001617, 140, 84),
    "blush": Canvas(MAKEUP, 366.027466, 566.909851, 420, 150),
}

# Spa face overlays
SPA_CLOSED_EYES = Canvas(SPA, 375.014343, 621.819641, 350, 130)
SPA_TOWEL = Canvas(SPA, 369.0242, 819.494934, 600, 330)
SPA_FACE_LAYER = Canvas(SPA, 383.001221, 578.890137, 520, 520)
SPA_BLACKHEADS = Canvas(SPA, 377.011047, 533.963989, 100, 64)
SPA_BROW_HAIRS = {
    "Hair-1_Left-Eye-Brow'.png": Canvas(SPA, 302.134033, 688.709717, 50, 80),
    "hair-3_Left-Eye-Brow.png": Canvas(SPA, 246.225861, 698.693359, 50, 80),
    "Hair-3_Right-Eye-Brow.png": Canvas(SPA, 501.806061, 699.691711, 50, 80, rotate=180.0),
    "Hair-1_Right-Wyw-Brow.png": Canvas(SPA, 445.897919, 699.554016, 50, 80),
}
SPA_PIMPLES = [
    (253.214417, 550.714722), (296.14389, 440.831116), (496.814331, 550.729431),
    (436.912689, 445.904907), (392.984833, 590.673706), (407.960205, 740.414612),
]
SPA_DROPS = [
    (318.107819, 708.513), (383.999573, 705.517883), (454.883179, 714.503174),
    (505.79953, 504.847534), (463.868408, 436.958984), (330.088135, 409.004913),
    (270.186523, 464.913086), (299.138977, 532.801575), (381.004486, 530.804871),
    (377.011047, 626.647461),
]

# Catalogue cards: pixel size of one card, chosen so that at the panel's
# scale a card is about 98 units and neighbouring slots never overlap.
DRESS_CARD = {"top": 140, "earrings": 140, "hair": 140, "necklace": 140, "bracelet": 140,
              "prop": 140, "tail": 196}
DRESS_CARD_SCALE = {"top": 0.7, "earrings": 0.7, "hair": 0.7, "necklace": 0.7,
                    "bracelet": 0.7, "prop": 0.7, "tail": 0.5}
DRESS_SLOTS = [(715, 755), (715, 650), (715, 530), (715, 400), (715, 280)]
MAKEUP_CARD = {"lens": 100, "lash": 110, "shadow": 124, "hair": 124, "lips": 100,
               "blush": 100, "eyebrow": 100, "earrings": 100, "necklace": 124}
MAKEUP_CARD_SCALE = {"lens": 1.0, "lash": 0.9, "shadow": 0.8, "hair": 0.8, "lips": 1.0,
                     "blush": 1.0, "eyebrow": 1.0, "earrings": 1.0, "necklace": 0.8}
MAKEUP_SLOTS = [(715, 925), (715, 810), (715, 695), (715, 580), (715, 465)]

# Where the game pins the lock mark on a locked card: card pixels from its bottom-left.
DRESS_LOCK = {"top": (40, 30), "earrings": (40, 30), "hair": (40, 50), "necklace": (40, 30),
              "bracelet": (40, 30), "prop": (40, 70), "tail": (40, 70)}
MAKEUP_LOCK = (40, 30)
