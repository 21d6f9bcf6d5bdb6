"""Full-screen backgrounds (768 x 1024, the design area) and the translucent
backdrop of the language overlay."""

import math
import random

from kit.svg import Doc, ROUND, circle, ellipse, mix, num, path, rect, shade
from art import scenery as sc
from art.gloss import NAVY

W, H = 768, 1024


# ---------- loading: a sunny beach ----------

def loading_bg():
    doc = Doc(W, H)
    rnd = random.Random(5)
    horizon = 600
    doc.add(sc.sky(doc, W, horizon + 10, "#7ccff8", "#dff6ff"))
    # The sun keeps to the top-right corner: the swaying title ribbon reaches
    # up to about (660, 190) and its rays stop short of it.
    doc.add(sc.sun(doc, 686, 98, 48))
    # Far islands on the horizon.
    doc.add(path("M 20 %d Q 90 540 170 572 Q 230 550 280 %d Z" % (horizon, horizon),
                 "#9fd8d0", stroke="#6fb2b0", stroke_width=4, **ROUND))
    doc.add(path("M 470 %d Q 560 556 690 %d Z" % (horizon, horizon), "#b3e2d8", stroke="#7fbcb6",
                 stroke_width=4, **ROUND))
    sea = doc.linear([(0, "#5cc9ec"), (1, "#229bd3")])
    doc.add(rect(0, horizon, W, 300, 0, sea))
    for i in range(6):
        y = horizon + 22 + i * 38
        doc.add(path(sc.wave_line(-20, W + 20, y, 4 + i, 90 + 20 * i, i * 1.3), "none",
                     stroke="#ffffff", stroke_width=3 + i * 0.6, opacity=0.35 + 0.06 * i, **ROUND))
    doc.add(sc.sparkles(rnd, 14, 20, W - 20, horizon + 10, horizon + 200))
    # Foam and sand.
    doc.add(path(sc.wave_path(-10, W + 10, 826, 8, 140, H, 0.4), "#ffffff"))
    sand = doc.linear([(0, "#ffe9b0"), (1, "#f2c676")])
    doc.add(path(sc.wave_path(-10, W + 10, 842, 7, 140, H, 0.9), sand, stroke="#d9a75a",
                 stroke_width=4, **ROUND))
    for _ in range(40):
        x, y = rnd.uniform(0, W), rnd.uniform(870, 1015)
        doc.add(circle(x, y, rnd.uniform(1.5, 3.2), "#d8a860", opacity=0.6))
    doc.add(sc.starfish(doc, 690, 980, 26, "#ff8a4a", 12))
    doc.add(sc.shell(doc, 60, 990, 18, "#ffb6c8", -15))
    doc.add(sc.shell(doc, 400, 1000, 14, "#ffd3a6", 20))
    doc.add(sc.pebble(doc, 560, 1004, 16, 9, "#c9b8a6"))
    doc.add(sc.pebble(doc, 250, 996, 12, 7, "#d8c2b0"))
    return doc


# ---------- main menu: a lagoon with a pearl shell throne ----------

def main_bg():
    doc = Doc(W, H)
    rnd = random.Random(8)
    horizon = 430
    doc.add(sc.sky(doc, W, horizon + 10, "#8fd6fb", "#ffe0f0"))
    doc.add(sc.sun(doc, 110, 300, 48))
    for cx, cy, s in ((560, 250, 1.0), (300, 120, 0.7)):
        for dx, dy, r in ((-50, 10, 34), (0, -10, 46), (50, 8, 36), (0, 20, 30)):
            doc.add(circle(cx + dx * s, cy + dy * s, r * s, "#ffffff", opacity=0.85))
    sea = doc.linear([(0, "#63d3ee"), (0.5, "#2fa9dc"), (1, "#1b73bd")])
    doc.add(rect(0, horizon, W, H - horizon, 0, sea))
    for i in range(9):
        y = horizon + 20 + i * 40
        doc.add(path(sc.wave_line(-20, W + 20, y, 3 + i * 0.8, 80 + 18 * i, i), "none",
                     stroke="#ffffff", stroke_width=2.5 + i * 0.4, opacity=0.25 + 0.03 * i,
                     **ROUND))
    doc.add(sc.sparkles(rnd, 18, 10, W - 10, horizon + 10, H - 40))
    # The open clam shell behind the princess.
    cx, cy = 372, 650
    g = doc.radial([(0, "#fff6fb"), (0.6, "#ffd0e4"), (1, "#f59cc3")], cy=0.9, r=0.9)
    ink = "#b8507f"
    ribs = 9
    outline = ["M %s %s" % (num(cx - 290), num(cy + 40))]
    r = 300
    for i in range(ribs):
        a1 = math.pi + (i + 1) * math.pi / ribs
        am = math.pi + (i + 0.5) * math.pi / ribs
        lift = 40 if i == ribs - 1 else 0
        outline.append("Q %s %s %s %s" % (
            num(cx + math.cos(am) * r * 1.12), num(cy + math.sin(am) * r * 1.12),
            num(cx + math.cos(a1) * r), num(cy + math.sin(a1) * r + lift)))
    outline.append("Q %s %s %s %s Z" % (num(cx), num(cy + 120), num(cx - 290), num(cy + 40)))
    doc.add(path(" ".join(outline), g, stroke=ink, stroke_width=7, **ROUND))
    for i in range(1, ribs):
        a = math.pi + i * math.pi / ribs
        doc.add(path("M %s %s L %s %s" % (num(cx), num(cy + 60), num(cx + math.cos(a) * 285),
                                          num(cy + math.sin(a) * 285)),
                     "none", stroke="#e98cb5", stroke_width=5, opacity=0.7, **ROUND))
    doc.add(ellipse(cx, cy + 70, 60, 26, "#f6a9cb", stroke=ink, stroke_width=5))
    # Rocks on both sides, with seaweed and a palm on the left.
    rock = doc.linear([(0, "#b8a6d8"), (1, "#7d6aa8")])
    doc.add(path("M -10 760 Q 40 660 150 690 Q 210 720 200 800 Q 160 860 -10 860 Z", rock,
                 stroke="#4e3f7a", stroke_width=6, **ROUND))
    doc.add(path("M 778 720 Q 700 640 610 690 Q 560 740 590 820 Q 650 870 778 860 Z", rock,
                 stroke="#4e3f7a", stroke_width=6, **ROUND))
    doc.add(sc.seaweed(doc, 180, 760, 140, "#3fbf7a", 1.0))
    doc.add(sc.seaweed(doc, 620, 760, 120, "#4cc79a", -1.0))
    doc.add(sc.starfish(doc, 660, 700, 26, "#ffb03a", 20))
    doc.add(sc.shell(doc, 90, 700, 20, "#ffd3a6", -20))
    doc.add(sc.bubbles(doc, rnd, 10, 20, W - 20, 880, 1010, 5, 14))
    return doc


# ---------- level screen: under the sea ----------

def underwater(doc, rnd, top="#7fe3f2", mid="#36a9dc", bottom="#1d5fae"):
    doc.add(rect(0, 0, W, H, 0, doc.linear([(0, top), (0.55, mid), (1, bottom)])))
    doc.add(sc.light_rays(doc, W, H, [80, 230, 400, 560, 700], 0, 760, 0.18))
    # A hazy reef far away.
    doc.add(path(sc.wave_path(-10, W + 10, 780, 26, 220, H, 1.0), "#5aa9d8",
                 opacity=0.55))
    doc.add(path(sc.wave_path(-10, W + 10, 820, 18, 160, H, 2.0), "#4b92cc",
                 opacity=0.6))


def sandy_floor(doc, rnd, top=900):
    sand = doc.linear([(0, "#ffe2a6"), (1, "#e6b86c")])
    doc.add(path(sc.wave_path(-10, W + 10, top, 14, 260, H, 0.5), sand, stroke="#c9944a",
                 stroke_width=5, **ROUND))
    for _ in range(36):
        doc.add(circle(rnd.uniform(0, W), rnd.uniform(top + 25, H - 5), rnd.uniform(1.5, 3),
                       "#c9944a", opacity=0.5))


def level_bg():
    doc = Doc(W, H)
    rnd = random.Random(21)
    underwater(doc, rnd)
    doc.add(sc.fish(doc, 620, 520, 22, "#ffb347"))
    doc.add(sc.fish(doc, 140, 470, 18, "#ff8fb8", flip=True))
    doc.add(sc.fish(doc, 690, 280, 14, "#9ad66a", flip=True))
    sandy_floor(doc, rnd, 905)
    for x, hgt, col, s in ((30, 260, "#3fbf7a", 1), (64, 200, "#57d08e", -1),
                           (700, 280, "#3fbf7a", -1), (738, 210, "#5fd6a0", 1),
                           (560, 150, "#4cc79a", 1)):
        doc.add(sc.seaweed(doc, x, 930, hgt, col, s, 26))
    doc.add(sc.coral(doc, 160, 940, 110, "#ff7fa3", 1))
    doc.add(sc.fan_coral(doc, 640, 950, 80, "#b088f0"))
    doc.add(sc.coral(doc, 470, 960, 80, "#ffa86b", 2))
    doc.add(sc.starfish(doc, 300, 985, 24, "#ff9a4a", 15))
    doc.add(sc.shell(doc, 560, 1000, 16, "#ffb6c8", 10))
    doc.add(sc.pebble(doc, 400, 1000, 18, 9, "#b9a8c9"))
    doc.add(sc.bubbles(doc, rnd, 16, 10, W - 10, 60, 860, 4, 12))
    return doc


# ---------- dress-up: a coral palace stage ----------

def dressup_bg():
    doc = Doc(W, H)
    rnd = random.Random(34)
    doc.add(rect(0, 0, W, H, 0, doc.linear([(0, "#9fd9ff"), (0.6, "#b7a8f2"), (1, "#7a63c9")])))
    doc.add(sc.light_rays(doc, W, H, [260, 420, 560], 0, 820, 0.2))
    # Arched window of the palace behind the princess.
    arch = doc.linear([(0, "#c9f3ff"), (1, "#7fd0ef")])
    doc.add(path("M 200 920 L 200 300 Q 200 90 410 90 Q 620 90 620 300 L 620 920 Z", arch,
                 stroke="#5a4aa0", stroke_width=10, **ROUND))
    doc.add(path("M 236 920 L 236 310 Q 236 130 410 130 Q 584 130 584 310 L 584 920",
                 "none", stroke="#ffffff", stroke_width=5, opacity=0.6, **ROUND))
    doc.add(sc.bubbles(doc, rnd, 12, 240, 580, 150, 700, 5, 14))
    # Pillars with pearl caps.
    for x in (150, 670):
        col = doc.linear([(0, "#ffd6e6"), (0.5, "#ffb3cf"), (1, "#e88ab0")], 0, 0, 1, 0)
        doc.add(rect(x - 40, 170, 80, 760, 18, col, stroke="#a8486f", stroke_width=7))
        for k in range(6):
            doc.add(path("M %s %s L %s %s" % (num(x - 22 + k * 9), num(190), num(x - 22 + k * 9),
                                              num(910)), "none", stroke="#e88ab0", stroke_width=3,
                         opacity=0.7, **ROUND))
        doc.add(ellipse(x, 170, 58, 24, "#fff0f6", stroke="#a8486f", stroke_width=7))
        doc.add(circle(x, 130, 24, "#ffffff", stroke="#a8486f", stroke_width=5))
        doc.add(circle(x - 7, 123, 7, "#ffffff"))
    # Seaweed curtains along the top.
    for i in range(9):
        x = i * 96
        doc.add(path("M %s -10 Q %s 60 %s 20 Q %s 80 %s -10 Z" % (
            num(x - 10), num(x + 20), num(x + 48), num(x + 76), num(x + 106)), "#6fd3a4",
                     stroke="#2f8f6a", stroke_width=5, **ROUND))
    # Shell stage under the tail.
    stage = doc.linear([(0, "#fff4fa"), (1, "#f3b6d2")])
    doc.add(ellipse(410, 930, 300, 70, stage, stroke="#a8486f", stroke_width=8))
    doc.add(ellipse(410, 918, 240, 40, "#ffe2ef", stroke="#d78bb0", stroke_width=4))
    floor = doc.linear([(0, "#6b56b8"), (1, "#4b3a94")])
    doc.add(path("M 0 960 Q 384 920 768 960 L 768 1024 L 0 1024 Z", floor))
    for x in (60, 330, 520, 720):
        doc.add(sc.shell(doc, x, 990, 14, "#ffd3a6", x % 40 - 20))
    doc.add(sc.sparkles(rnd, 10, 220, 600, 120, 820))
    return doc


# ---------- makeup: a vanity with a shell mirror ----------

def makeup_bg():
    doc = Doc(W, H)
    rnd = random.Random(47)
    doc.add(rect(0, 0, W, H, 0, doc.linear([(0, "#ffe3ee"), (1, "#ffc2d8")])))
    # Scalloped wallpaper.
    for row in range(14):
        for col in range(10):
            x = col * 84 + (42 if row % 2 else 0)
            y = row * 70 + 10
            doc.add(path("M %s %s Q %s %s %s %s" % (num(x - 34), num(y), num(x), num(y + 40),
                                                     num(x + 34), num(y)),
                         "none", stroke="#ffffff", stroke_width=4, opacity=0.45, **ROUND))
    # Big oval mirror framed with shells.
    doc.add(ellipse(370, 430, 300, 380, "#f6c55a", stroke="#b67a1d", stroke_width=10))
    glass = doc.linear([(0, "#e8fbff"), (1, "#a8def0")], 0, 0, 1, 1)
    doc.add(ellipse(370, 430, 268, 348, glass, stroke="#d79a34", stroke_width=6))
    doc.add(path("M 190 250 Q 230 160 320 130", "none", stroke="#ffffff", stroke_width=18,
                 opacity=0.6, **ROUND))
    doc.add(path("M 170 330 Q 180 290 200 270", "none", stroke="#ffffff", stroke_width=10,
                 opacity=0.5, **ROUND))
    for i in range(14):
        a = i * 2 * math.pi / 14
        doc.add(sc.shell(doc, 370 + math.cos(a) * 286, 430 + math.sin(a) * 366, 16,
                         "#ffe7a8", math.degrees(a) + 90))
    # String of fairy lights.
    doc.add(path("M -10 40 Q 190 110 384 50 Q 580 110 778 40", "none", stroke="#8a5a7a",
                 stroke_width=3, **ROUND))
    for i in range(13):
        t = i / 12.0
        x = -10 + 788 * t
        y = 40 + 60 * math.sin(t * 2 * math.pi) ** 2 * 0.8 + 10
        col = ["#fff38a", "#8ff0ff", "#ffb3e6"][i % 3]
        doc.add(circle(x, y + 8, 14, col, opacity=0.35),
                circle(x, y + 8, 7, col, stroke=shade(col, 0.4, NAVY), stroke_width=2))
    # Shelves with bottles at the sides.
    for sx in (0, 688):
        doc.add(rect(sx - 10, 520, 90, 16, 6, "#e6a3c0", stroke="#a8486f", stroke_width=4))
        doc.add(rect(sx + 14, 462, 24, 58, 8, "#b9e7ff", stroke="#3f84b8", stroke_width=4),
                rect(sx + 20, 448, 12, 16, 3, "#ffd36a", stroke="#b38a1a", stroke_width=3),
                circle(sx + 58, 494, 22, "#ffb3d1", stroke="#b8507f", stroke_width=4),
                rect(sx + 52, 462, 12, 14, 3, "#ffd36a", stroke="#b38a1a", stroke_width=3))
    # Vanity table top behind the tool bar.
    table = doc.linear([(0, "#ffffff"), (1, "#f1c6da")])
    doc.add(rect(-10, 800, W + 20, 240, 30, table, stroke="#b8507f", stroke_width=8))
    doc.add(sc.sparkles(rnd, 12, 60, 700, 120, 760, "#ffffff"))
    return doc


# ---------- spa: a tiled seaside spa room ----------

def spa_bg():
    doc = Doc(W, H)
    rnd = random.Random(58)
    doc.add(rect(0, 0, W, H, 0, "#bfeef0"))
    for row in range(16):
        for col in range(10):
            x, y = col * 80 - (40 if row % 2 else 0), row * 64
            c = mix("#c9f4f2", "#a9e3ea", rnd.random() * 0.6)
            doc.add(rect(x + 3, y + 3, 74, 58, 10, c, stroke="#8fd0d8", stroke_width=2))
    # Porthole with the sea.
    doc.add(circle(130, 190, 100, "#f6c55a", stroke="#b67a1d", stroke_width=8))
    sea = doc.linear([(0, "#8fdcff"), (0.5, "#bff0ff"), (0.5, "#3fb3e0"), (1, "#1f86c4")])
    doc.add(circle(130, 190, 78, sea, stroke="#d79a34", stroke_width=5))
    doc.add(path(sc.wave_line(60, 200, 196, 4, 40), "none", stroke="#ffffff", stroke_width=3,
                 **ROUND))
    doc.add(path("M 82 150 Q 100 124 130 118", "none", stroke="#ffffff", stroke_width=9,
                 opacity=0.7, **ROUND))
    for a in range(0, 360, 45):
        r = math.radians(a)
        doc.add(circle(130 + math.cos(r) * 90, 190 + math.sin(r) * 90, 6, "#fff0b8",
                       stroke="#b67a1d", stroke_width=2))
    # Shelf with rolled towels and a candle.
    doc.add(rect(540, 250, 230, 18, 7, "#d9a56a", stroke="#8a5a2e", stroke_width=4))
    for i, col in enumerate(("#ff9fc0", "#8fdcf0", "#fff1a8")):
        x = 580 + i * 58
        doc.add(ellipse(x, 220, 28, 28, col, stroke=shade(col, 0.5, NAVY), stroke_width=4),
                circle(x, 220, 11, shade(col, 0.15, NAVY), stroke=shade(col, 0.5, NAVY),
                       stroke_width=3))
    doc.add(rect(712, 190, 26, 50, 6, "#fff8ea", stroke="#b8a07a", stroke_width=3),
            ellipse(725, 180, 6, 11, "#ffb23a", stroke="#d6701a", stroke_width=2))
    # Plants in the corners.
    for x, s in ((40, 1), (730, -1)):
        for k, a in enumerate((-40, -15, 10, 35)):
            rr = math.radians(a * s)
            ex, ey = x + math.sin(rr) * 160, 820 - math.cos(rr) * 190
            doc.add(path("M %s 830 Q %s %s %s %s Q %s %s %s 830 Z" % (
                num(x - 6), num((x + ex) / 2 - 40), num((820 + ey) / 2), num(ex), num(ey),
                num((x + ex) / 2 + 40), num((820 + ey) / 2), num(x + 6)),
                doc.linear([(0, "#7fe0a0"), (1, "#2fae6a")]), stroke="#1f7a4c", stroke_width=4,
                         **ROUND))
        doc.add(path("M %s 820 L %s 820 L %s 900 L %s 900 Z" % (
            num(x - 45), num(x + 45), num(x + 32), num(x - 32)), "#ffb38a", stroke="#b8603a",
                     stroke_width=5, **ROUND))
    # Wooden deck at the bottom, behind the tool strip.
    deck = doc.linear([(0, "#e9b77a"), (1, "#c98a4b")])
    doc.add(rect(-10, 830, W + 20, 210, 0, deck, stroke="#8a5a2e", stroke_width=6))
    for k in range(5):
        doc.add(path("M 0 %d L 768 %d" % (870 + k * 36, 870 + k * 36), "none", stroke="#a86e3a",
                     stroke_width=3, opacity=0.7, **ROUND))
    doc.add(sc.bubbles(doc, rnd, 12, 220, 560, 80, 760, 5, 14))
    return doc


def black_bg():
    doc = Doc(W, H)
    # Uniform, so the backdrop dims the menu evenly and covers every touch.
    doc.add(rect(0, 0, W, H, 0, "#000000", fill_opacity=0.62))
    return doc


def images():
    return [
        ("Loading_Background.png", loading_bg),
        ("main_bg.png", main_bg),
        ("level_Background.png", level_bg),
        ("Dressup_bg.png", dressup_bg),
        ("Makeup_Bg.png", makeup_bg),
        ("spa_I Pad Size.png", spa_bg),
        ("black_bg.png", black_bg),
    ]


