"""Particle textures, drawn as SVG with the shared kit.

Textures that the definitions tint by colour are drawn in white and greys;
the others carry their own colours and are tinted white.
"""

from kit.svg import Doc, circle, ellipse, group, path, polygon, rect, star_points

VERTICAL = dict(x1=0, y1=0, x2=0, y2=1)


def glow():
    doc = Doc(64, 64)
    fill = doc.radial([(0, "#fff"), (0.25, "#fff", 0.9), (0.55, "#fff", 0.35), (1, "#fff", 0)])
    return doc.add(circle(32, 32, 31, fill)).text()


def sparkle():
    doc = Doc(64, 64)
    halo = doc.radial([(0, "#fff", 0.7), (1, "#fff", 0)])
    return doc.add(
        circle(32, 32, 22, halo),
        path("M32 2 Q35 29 62 32 Q35 35 32 62 Q29 35 2 32 Q29 29 32 2 Z", "#fff"),
        path("M32 14 Q34 30 50 32 Q34 34 32 50 Q30 34 14 32 Q30 30 32 14 Z", "#fff",
             opacity=0.8, transform="rotate(45 32 32)")).text()


def star(light, mid, deep, outline):
    doc = Doc(64, 64)
    fill = doc.linear([(0, light), (0.5, mid), (1, deep)], **VERTICAL)
    # Five tips, the first straight up, going round counter-clockwise.
    corners = star_points(32, 34, 28, 12.5)
    corners = corners[:1] + corners[:0:-1]
    return doc.add(
        polygon(corners, fill, stroke=outline, stroke_width=3.5, stroke_linejoin="round"),
        ellipse(25, 24, 6, 3.5, "#fff", rot=-30, opacity=0.75)).text()


def heart():
    doc = Doc(64, 64)
    fill = doc.linear([(0, "#ffb3d4"), (1, "#ff4f8b")], **VERTICAL)
    return doc.add(
        path("M32 57 C12 44 5 32 5 21 C5 12 12 6 20 6 C25.5 6 29.5 9 32 13.5 "
             "C34.5 9 38.5 6 44 6 C52 6 59 12 59 21 C59 32 52 44 32 57 Z", fill,
             stroke="#c2185b", stroke_width=3.5, stroke_linejoin="round"),
        ellipse(18, 19, 6.5, 4, "#fff", rot=-35, opacity=0.8)).text()


def confetti():
    doc = Doc(48, 48)
    fill = doc.linear([(0, "#fff"), (1, "#cfcfcf")], 0, 0, 1, 0)
    return doc.add(
        rect(15, 5, 18, 38, 4, fill, stroke="#8c8c8c", stroke_width=1.5),
        rect(18, 8, 4, 30, 2, "#fff", opacity=0.8)).text()


def soft_blob(size, circles, blur):
    doc = Doc(size, size)
    shapes = [circle(x, y, r, colour) for x, y, r, colour in circles]
    return doc.add(group(shapes, filter=doc.blur(blur))).text()


def water_drop():
    doc = Doc(32, 32)
    fill = doc.linear([(0, "#e6f7ff"), (0.5, "#8fd6ff"), (1, "#3aa6f0")], **VERTICAL)
    return doc.add(
        path("M16 3 C13 9 6.5 15 6.5 21 C6.5 26.5 10.8 29.5 16 29.5 C21.2 29.5 25.5 26.5 "
             "25.5 21 C25.5 15 19 9 16 3 Z", fill, stroke="#1f78c8", stroke_width=1.6,
             stroke_linejoin="round"),
        ellipse(12.5, 20, 2.2, 3.6, "#fff", opacity=0.85)).text()


TEXTURES = {
    "particle_glow.png": glow,
    "particle_sparkle.png": sparkle,
    "particle_star_blue.png": lambda: star("#d6f4ff", "#7fcfff", "#2f7fe0", "#1d4fa3"),
    "particle_star_gold.png": lambda: star("#fff7b8", "#ffcc33", "#f39a0b", "#b35f08"),
    "particle_heart.png": heart,
    "particle_confetti.png": confetti,
    "particle_puff.png": lambda: soft_blob(64, ((26, 36, 13, "#fff"), (38, 34, 14, "#fff"),
                                                (32, 26, 12, "#fff"), (33, 40, 11, "#e9f3fb")),
                                           2.5),
    "particle_water_drop.png": water_drop,
    "particle_steam.png": lambda: soft_blob(128, ((52, 68, 20, "#fff"), (76, 66, 21, "#fff"),
                                                  (64, 54, 19, "#fff"), (65, 78, 17, "#f2f6fa")),
                                            8.0),
}
