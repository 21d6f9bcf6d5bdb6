"""Panels and popups: the bottom tool bar, the catalogue side panel, the
language popup, the rate popup and the main menu's lapping water."""

import math
import random

from kit.svg import Doc, ROUND, circle, d, ellipse, path, rect, rounded_star, sparkle
from art import icons
from art import scenery as sc


def tool_bar():
    # 768 x 190: spans the screen; centred at y 89.7 it covers the bottom
    # 185 units, under the makeup tools and the spa tool strip.
    w, h = 768, 190
    doc = Doc(w, h)
    edge = sc.wave_path(-10, w + 10, 24, 7, 128, h + 10, 0.6, 8)
    body = doc.linear([(0, "#8fe3ef"), (0.45, "#45bfd8"), (1, "#2a8fc0")])
    doc.add(path(edge, body, stroke="#1d5f8f", stroke_width=6, **ROUND))
    doc.add(path(sc.wave_line(-10, w + 10, 40, 6, 128, 0.6, 8), "none", stroke="#ffffff",
                 stroke_width=4, opacity=0.55, **ROUND))
    band = doc.linear([(0, "#ffffff", 0.25), (1, "#ffffff", 0.0)])
    doc.add(rect(0, 52, w, 60, 0, band))
    rnd = random.Random(3)
    for i in range(18):
        x = 20 + i * 43
        y = 24 + 7 * math.sin(x / 128.0 * 2 * math.pi + 0.6)
        doc.add(circle(x, y, 6, doc.radial([(0, "#ffffff"), (1, "#e3d4ec")], cx=0.35, cy=0.3),
                       stroke="#8a7aa8", stroke_width=2))
    for x in (40, 728):
        doc.add(sc.shell(doc, x, 160, 15, "#ffd3e2", rnd.uniform(-20, 20)))
    doc.add(sc.starfish(doc, 384, 172, 11, "#ffb03a", 10))
    return doc


def side_panel():
    # 160 x 620: shown at 1.2 (wardrobe, left edge at x 604) and 1.1 (makeup,
    # 612) it frames the five catalogue slots at x 715 and both paging arrows.
    # The frame stops at canvas x 133, so its right border stays on screen
    # (x 764 at 1.2, 758 at 1.1); the rest of the canvas is left clear.
    w, h = 160, 620
    left, right = 4, 133
    pw = right - left
    doc = Doc(w, h)
    doc.add(rect(left + 3, 14, pw - 5, h - 20, 52, "#0a1a3a", opacity=0.2))
    body = doc.linear([(0, "#fff7fb", 0.96), (1, "#ffdbeb", 0.96)], 0, 0, 1, 0)
    sw = 7
    doc.add(rect(left + sw / 2, 6, pw - sw, h - 16, 50, body, stroke="#c2577f", stroke_width=sw))
    doc.add(rect(left + 12, 17, pw - 24, h - 38, 40, "none", stroke="#ffffff", stroke_width=4,
                 opacity=0.8))
    doc.add(rect(left + 19, 25, pw - 38, h - 54, 34, "none", stroke="#f5a9c8", stroke_width=2.5,
                 stroke_dasharray="2 10", stroke_linecap="round"))
    rnd = random.Random(9)
    doc.add(sc.bubbles(doc, rnd, 8, left + 24, right - 24, 60, h - 60, 4, 9))
    mid = (left + right) / 2.0
    doc.add(sc.shell(doc, mid, 26, 16, "#ffe7a8", 0))
    doc.add(sc.shell(doc, mid, h - 22, 16, "#ffe7a8", 180))
    return doc


def language_popup():
    # 690 x 780 around the 3 x 4 grid of language buttons; the header strip
    # leaves the top-right corner to the close button.
    w, h = 690, 780
    doc = Doc(w, h)
    doc.add(rect(8, 18, w - 12, h - 20, 60, "#0a1a3a", opacity=0.3))
    body = doc.linear([(0, "#e9fcff"), (1, "#b7e9f6")])
    doc.add(rect(6, 6, w - 14, h - 16, 60, body, stroke="#1f6f96", stroke_width=10))
    head = doc.linear([(0, "#7fdcec"), (1, "#33a9cf")])
    doc.add(path(d("M", 11, 66, "Q", 11, 11, 66, 11, "L", w - 74, 11, "Q", w - 13, 11,
                   w - 13, 66, "L", w - 13, 92, "Q", w / 2, 118, 11, 92, "Z"), head))
    doc.add(path(sc.wave_line(11, w - 13, 96, 6, 90, 0.2, 8), "none", stroke="#ffffff",
                 stroke_width=4, opacity=0.7, **ROUND))
    doc.add(rect(6, 6, w - 14, h - 16, 60, "none", stroke="#1f6f96", stroke_width=10))
    doc.add(rect(22, 22, w - 46, h - 48, 46, "none", stroke="#ffffff", stroke_width=4, opacity=0.7))
    doc.add(icons.place(icons.globe("#1f5f8f").replace('fill="#ffffff"', 'fill="#bff0ff"', 1),
                        w / 2, 52, 70))
    for x, y, r in ((w / 2 - 80, 40, 11), (w / 2 + 84, 62, 9), (w / 2 - 130, 70, 7)):
        doc.add(sparkle(x, y, r, "#ffffff"))
    rnd = random.Random(12)
    doc.add(sc.bubbles(doc, rnd, 10, 40, w - 40, 130, h - 40, 4, 10))
    for x, y, rot in ((44, h - 40, -20), (w - 52, h - 44, 20)):
        doc.add(sc.shell(doc, x, y, 17, "#ffd3e2", rot))
    return doc


def rate_popup():
    # 580 x 470 behind two white text lines (y 606 and 550) and the rate and
    # close buttons (y 391); dark enough for white text to read.
    w, h = 580, 470
    doc = Doc(w, h)
    doc.add(rect(8, 26, w - 12, h - 30, 56, "#0a1a3a", opacity=0.3))
    body = doc.linear([(0, "#c48cf0"), (0.5, "#9a5fd8"), (1, "#7440b8")])
    doc.add(rect(6, 40, w - 14, h - 50, 56, body, stroke="#42207a", stroke_width=10))
    doc.add(rect(22, 56, w - 46, h - 82, 42, "none", stroke="#ffffff", stroke_width=4, opacity=0.5))
    band = doc.linear([(0, "#2a0f5a", 0.0), (0.5, "#2a0f5a", 0.28), (1, "#2a0f5a", 0.0)],
                   0, 0, 1, 0)
    doc.add(rect(40, 108, w - 80, 122, 30, band))
    star = doc.linear([(0, "#fff6b0"), (0.5, "#ffcf3d"), (1, "#f09a12")])
    doc.add(path(rounded_star(w / 2, 58, 54, 26), star, stroke="#8a4a08", stroke_width=7, **ROUND))
    doc.add(ellipse(w / 2 - 12, 44, 12, 7, "#ffffff", opacity=0.8))
    for x, y, r in ((w / 2 - 90, 38, 14), (w / 2 + 92, 44, 12), (60, 90, 9), (w - 60, 96, 10),
                    (70, h - 50, 8), (w - 70, h - 52, 9)):
        doc.add(sparkle(x, y, r, "#fff3a0"))
    for x, y in ((w / 2 - 150, 64), (w / 2 + 150, 64)):
        doc.add(icons.place(icons.heart("#a8365e", "#ff8fb1"), x, y, 40))
    return doc


def menu_water():
    # 600 x 180, shown at 1.3 to 1.4 in front of the princess: translucent, so
    # her tail shows through the lapping water.
    w, h = 600, 180
    doc = Doc(w, h)
    body = doc.linear([(0, "#8fe6f6", 0.85), (0.4, "#3fbfe0", 0.6), (1, "#2a8fd0", 0.0)])
    doc.add(path(sc.wave_path(0, w, 34, 12, 150, h, 0.0, 6), body))
    doc.add(path(sc.wave_line(0, w, 34, 12, 150, 0.0, 6), "none", stroke="#ffffff", stroke_width=9,
                 opacity=0.9, **ROUND))
    doc.add(path(sc.wave_line(20, w - 20, 70, 8, 110, 1.4, 6), "none", stroke="#ffffff",
                 stroke_width=4, opacity=0.5, **ROUND))
    doc.add(path(sc.wave_line(60, w - 60, 104, 6, 90, 2.4, 6), "none", stroke="#ffffff",
                 stroke_width=3, opacity=0.35, **ROUND))
    rnd = random.Random(4)
    for _ in range(14):
        x = rnd.uniform(10, w - 10)
        y = 34 + 12 * math.sin(x / 150.0 * 2 * math.pi) - rnd.uniform(4, 14)
        doc.add(circle(x, y, rnd.uniform(4, 8), "#ffffff", opacity=0.9))
    doc.add(sc.sparkles(rnd, 8, 30, w - 30, 50, 120))
    return doc


def images():
    return [
        ("Penal.png", tool_bar),
        ("Side-Penal.png", side_panel),
        ("popup.png", language_popup),
        ("rate_popup.png", rate_popup),
        ("Water.png", menu_water),
    ]


