"""The glossy look of the game's buttons and boxes: beads and tiles with a
darker rim, a soft drop shadow and a glassy highlight."""

from kit.svg import circle, ellipse, rect, shade, tint

# Darken towards a deep blue so outlines stay soft, never grey.
NAVY = "#141846"


def soft_shadow(doc, cx, cy, rx, ry, op=0.28):
    fill = doc.radial([(0, "#0a1a3a", op), (0.7, "#0a1a3a", op * 0.5), (1, "#0a1a3a", 0)])
    return ellipse(cx, cy, rx, ry, fill)


def gloss_disc(doc, cx, cy, r, color, rim=None, shadow=True):
    """The game's button body: a round glossy bead with a darker outline."""
    dark = shade(color, 0.45, NAVY)
    rim = rim or dark
    out = []
    if shadow:
        out.append(soft_shadow(doc, cx, cy + r * 0.1, r * 1.04, r * 1.0, 0.3))
    body = doc.radial([(0, tint(color, 0.55)), (0.55, color), (1, shade(color, 0.25, NAVY))],
                      cx=0.42, cy=0.3, r=0.75)
    out.append(circle(cx, cy, r * 0.95, body, stroke=rim, stroke_width=r * 0.09))
    out.append(circle(cx, cy, r * 0.82, "none", stroke="#ffffff", stroke_width=r * 0.035,
                      stroke_opacity=0.35))
    return "".join(out)


def gloss_highlight(doc, cx, cy, r):
    """Glassy highlight laid over a disc's upper half, drawn after the icon."""
    g = doc.linear([(0, "#ffffff", 0.75), (1, "#ffffff", 0.0)])
    return (ellipse(cx - r * 0.05, cy - r * 0.48, r * 0.6, r * 0.3, g)
            + circle(cx + r * 0.5, cy - r * 0.42, r * 0.07, "#ffffff", opacity=0.85))


def gloss_box(doc, x, y, w, h, rx, color, shadow=True):
    dark = shade(color, 0.45, NAVY)
    out = []
    if shadow:
        out.append(rect(x + w * 0.02, y + h * 0.08, w * 0.96, h * 0.94, rx,
                        "#0a1a3a", opacity=0.22))
    body = doc.linear([(0, tint(color, 0.5)), (0.5, color), (1, shade(color, 0.22, NAVY))])
    sw = min(w, h) * 0.07
    out.append(rect(x + sw / 2, y + sw / 2, w - sw, h - sw * 1.6, rx, body, stroke=dark,
                    stroke_width=sw))
    out.append(rect(x + sw * 1.6, y + sw * 1.6, w - sw * 3.2, h - sw * 3.8, rx * 0.75,
                    "none", stroke="#ffffff", stroke_width=sw * 0.4, stroke_opacity=0.35))
    return "".join(out)


def box_highlight(doc, x, y, w, h, rx):
    g = doc.linear([(0, "#ffffff", 0.7), (1, "#ffffff", 0.0)])
    sw = min(w, h) * 0.07
    return rect(x + sw * 1.8, y + sw * 1.6, w - sw * 3.6, (h - sw * 3) * 0.42, rx * 0.6, g)
