"""Round glossy buttons shared by the screens: settings panels, home, video,
language, close, rate, arrows and the growing play button."""

from kit.svg import Doc, circle, rect, shade, sparkle, tint
from art import icons
from art.gloss import NAVY, gloss_disc, gloss_highlight, soft_shadow

# 100 px buttons: about 1.5 cm on a tablet at design scale, a comfortable
# target for a small finger, and the settings panels step them 120 apart.
BUTTON = 100

AQUA = "#2fc3d3"
MINT = "#45cf8c"
SEA = "#3d95e6"
STONE = "#8d9cba"
LAVENDER = "#a070f0"
CORAL = "#ff7f57"
SUN = "#ffbf2e"
PINK = "#ff6f9a"
INDIGO = "#7b7cf0"
RED = "#ff5a6a"


def round_button(size, color, icon, icon_scale=0.58, radius=0.46, shift=0.0):
    """`shift` moves the disc sideways inside its canvas (a fraction of the
    size), for buttons whose box is placed against the screen edge."""
    doc = Doc(size, size)
    c = size / 2.0
    cx = c + size * shift
    r = size * radius
    ink = shade(color, 0.55, NAVY)
    doc.add(gloss_disc(doc, cx, c - size * 0.02, r, color),
            icons.place(icon(ink), cx, c - size * 0.02, size * icon_scale * radius / 0.46),
            gloss_highlight(doc, cx, c - size * 0.02, r))
    return doc


def _button(color, icon, size=BUTTON, scale=0.58):
    return lambda: round_button(size, color, icon, scale)


def pill_button(w, h, color, content):
    doc = Doc(w, h)
    ink = shade(color, 0.5, NAVY)
    doc.add(soft_shadow(doc, w / 2, h * 0.56, w * 0.5, h * 0.48, 0.3))
    body = doc.linear([(0, tint(color, 0.5)), (0.5, color), (1, shade(color, 0.25, NAVY))])
    sw = h * 0.08
    doc.add(rect(sw, sw * 0.8, w - 2 * sw, h - 2.4 * sw, (h - 2.4 * sw) / 2, body, stroke=ink,
                 stroke_width=sw))
    doc.add(content(doc, ink))
    g = doc.linear([(0, "#ffffff", 0.7), (1, "#ffffff", 0)])
    doc.add(rect(sw * 2.4, sw * 1.8, w - sw * 4.8, h * 0.3, h * 0.15, g))
    return doc


def _stars_row(doc, ink, w=200, h=100):
    out = []
    for i, (x, s) in enumerate(((-62, 22), (-31, 26), (0, 32), (31, 26), (62, 22))):
        out.append(icons.place(icons.star("#b7650a"), w / 2 + x, h * 0.46, s * 1.5))
    g = "".join(out)
    return g.replace('fill="#ffffff"', 'fill="#fff4b8"')


def rate_pill():
    return pill_button(200, 100, "#ff8fb1", _stars_row)


def play_frame(k):
    """Frame k (1..5) of the play button growing in its fixed 260 x 200 canvas,
    so the hit box stays the same whichever frame shows."""
    w, h = 260, 200
    grow = (0.72, 0.8, 0.88, 0.96, 1.0)[k - 1]
    doc = Doc(w, h)
    bw, bh = 236 * grow, 150 * grow
    x, y = (w - bw) / 2, (h - bh) / 2 - 4
    color = "#53cf63"
    ink = shade(color, 0.55, NAVY)
    doc.add(soft_shadow(doc, w / 2, y + bh * 0.6, bw * 0.52, bh * 0.52, 0.32))
    body = doc.linear([(0, tint(color, 0.55)), (0.5, color), (1, shade(color, 0.3, NAVY))])
    sw = 11 * grow
    doc.add(rect(x, y, bw, bh, bh / 2, body, stroke=ink, stroke_width=sw))
    doc.add(rect(x + sw * 1.2, y + sw * 1.2, bw - sw * 2.4, bh - sw * 2.4, bh / 2 - sw,
                 "none", stroke="#ffffff", stroke_width=sw * 0.45, stroke_opacity=0.4))
    doc.add(icons.place(icons.play(ink), w / 2 + 6 * grow, y + bh / 2, bh * 0.72))
    g = doc.linear([(0, "#ffffff", 0.75), (1, "#ffffff", 0)])
    doc.add(rect(x + bw * 0.1, y + bh * 0.09, bw * 0.8, bh * 0.32, bh * 0.16, g))
    # Sparkles join in as the button reaches full size.
    spots = [(0.1, 0.16, 15), (0.93, 0.2, 12), (0.86, 0.86, 16), (0.05, 0.78, 11)]
    for i, (sx, sy, sr) in enumerate(spots[:max(0, k - 1)]):
        doc.add(sparkle(w * sx, h * sy, sr, "#fff6a8"))
    return doc


def arrow_button(size, color, direction):
    # The catalogue arrows stand at x 716..726 with their boxes reaching the
    # screen edge: a slightly smaller disc drawn a little left of the middle
    # keeps them inside the side panel's right border.
    return lambda: round_button(size, color, lambda ink: icons.chevron(ink, direction), 0.62,
                                radius=0.43, shift=-0.036)


def tab_button(size, color, direction):
    """The makeup tool bar's paging button: a rounded tab with a solid arrow,
    unlike the round chevron buttons that page the catalogue above it."""
    def build():
        doc = Doc(size, size)
        ink = shade(color, 0.55, NAVY)
        k = size / 80.0
        x, y, w, h = 5 * k, 7 * k, 70 * k, 62 * k
        doc.add(rect(x + 2 * k, y + 6 * k, w - 4 * k, h, 20 * k, "#0a1a3a",
                     opacity=0.25))
        body = doc.linear([(0, tint(color, 0.55)), (0.5, color), (1, shade(color, 0.25, NAVY))])
        doc.add(rect(x, y, w, h, 20 * k, body, stroke=ink, stroke_width=5 * k))
        doc.add(rect(x + 6 * k, y + 6 * k, w - 12 * k, h - 12 * k, 14 * k, "none", stroke="#ffffff",
                     stroke_width=2.2 * k, stroke_opacity=0.45))
        doc.add(icons.place(icons.arrow(ink, direction), size / 2, y + h / 2, 42 * k))
        g = doc.linear([(0, "#ffffff", 0.7), (1, "#ffffff", 0)])
        doc.add(rect(x + 9 * k, y + 5 * k, w - 18 * k, h * 0.34, 10 * k, g))
        for px in (-12, 0, 12):
            doc.add(circle(size / 2 + px * k, y + h - 1 * k, 3.2 * k, "#fff4fa", stroke=ink,
                           stroke_width=1.6 * k))
        return doc
    return build


def images():
    out = [
        ("Setting-Button.png", _button(AQUA, icons.gear, scale=0.62)),
        ("Menu-Button.png", _button(MINT, icons.grid)),
        ("Sound-On.png", _button(SEA, icons.speaker_on, scale=0.62)),
        ("Sound-Off.png", _button(STONE, icons.speaker_off, scale=0.62)),
        ("main_Share-Button.png", _button(LAVENDER, icons.share)),
        ("More.png", _button(CORAL, icons.gamepad, scale=0.6)),
        ("Rate-Us.png", _button(SUN, icons.star, scale=0.6)),
        ("Home-Button.png", _button(PINK, icons.house)),
        ("video_ads_button.png", _button("#ff9b21", icons.video, scale=0.6)),
        ("Multi_Button.png", _button(INDIGO, icons.globe, scale=0.6)),
        ("Setting_close.png", _button(RED, icons.cross, size=96, scale=0.55)),
        ("rateus_button.png", rate_pill),
        # Catalogue paging: "next" sits under the side panel and points down.
        ("Next_Arrow.png", arrow_button(84, AQUA, "down")),
        ("Prew_Arrow.png", arrow_button(84, AQUA, "up")),
        # Tool-bar paging of the makeup scene; 80 wide so that the back button
        # parked at x = -40 is wholly off the left edge.
        ("down_panal_next_button.png", tab_button(80, PINK, "right")),
        ("down_panal_back_button.png", tab_button(80, PINK, "left")),
    ]
    for k in range(1, 6):
        out.append(("Play_Button_Anim_%d.png" % k, (lambda k=k: play_frame(k))))
    return out


