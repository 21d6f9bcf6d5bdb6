"""Particle textures, drawn as SVG.

Textures that the definitions tint by colour are drawn in white and greys;
the others carry their own colours and are tinted white.
"""
import math


def _svg(size, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            "<defs>%s</defs>%s</svg>" % (size, size, size, size, defs, body))


def _star_points(cx, cy, outer, inner, points=5):
    coords = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 + i * math.pi / points
        coords.append("%.2f,%.2f" % (cx + r * math.cos(a), cy - r * math.sin(a)))
    return " ".join(coords)


def _star(light, mid, deep, outline):
    defs = ('<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.5" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (light, mid, deep))
    body = ('<polygon points="%s" fill="url(#g)" stroke="%s" stroke-width="3.5" '
            'stroke-linejoin="round"/>'
            '<ellipse cx="25" cy="24" rx="6" ry="3.5" fill="#fff" opacity="0.75" '
            'transform="rotate(-30 25 24)"/>' % (_star_points(32, 34, 28, 12.5), outline))
    return _svg(64, body, defs)


def _soft_blob(size, circles, blur):
    defs = '<filter id="b" x="-50%%" y="-50%%" width="200%%" height="200%%">' \
           '<feGaussianBlur stdDeviation="%.1f"/></filter>' % blur
    shapes = "".join('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % c for c in circles)
    return _svg(size, '<g filter="url(#b)">%s</g>' % shapes, defs)


GLOW = _svg(64, '<circle cx="32" cy="32" r="31" fill="url(#g)"/>',
            '<radialGradient id="g"><stop offset="0" stop-color="#fff"/>'
            '<stop offset="0.25" stop-color="#fff" stop-opacity="0.9"/>'
            '<stop offset="0.55" stop-color="#fff" stop-opacity="0.35"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')

SPARKLE = _svg(
    64,
    '<circle cx="32" cy="32" r="22" fill="url(#halo)"/>'
    '<path d="M32 2 Q35 29 62 32 Q35 35 32 62 Q29 35 2 32 Q29 29 32 2 Z" fill="#fff"/>'
    '<path d="M32 14 Q34 30 50 32 Q34 34 32 50 Q30 34 14 32 Q30 30 32 14 Z" fill="#fff" '
    'opacity="0.8" transform="rotate(45 32 32)"/>',
    '<radialGradient id="halo"><stop offset="0" stop-color="#fff" stop-opacity="0.7"/>'
    '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')

HEART = _svg(
    64,
    '<path d="M32 57 C12 44 5 32 5 21 C5 12 12 6 20 6 C25.5 6 29.5 9 32 13.5 '
    'C34.5 9 38.5 6 44 6 C52 6 59 12 59 21 C59 32 52 44 32 57 Z" fill="url(#g)" '
    'stroke="#c2185b" stroke-width="3.5" stroke-linejoin="round"/>'
    '<ellipse cx="18" cy="19" rx="6.5" ry="4" fill="#fff" opacity="0.8" '
    'transform="rotate(-35 18 19)"/>',
    '<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffb3d4"/>'
    '<stop offset="1" stop-color="#ff4f8b"/></linearGradient>')

CONFETTI = _svg(
    48,
    '<rect x="15" y="5" width="18" height="38" rx="4" fill="url(#g)" stroke="#8c8c8c" '
    'stroke-width="1.5"/><rect x="18" y="8" width="4" height="30" rx="2" fill="#fff" '
    'opacity="0.8"/>',
    '<linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#fff"/>'
    '<stop offset="1" stop-color="#cfcfcf"/></linearGradient>')

PUFF = _soft_blob(64, ((26, 36, 13, "#fff"), (38, 34, 14, "#fff"), (32, 26, 12, "#fff"),
                       (33, 40, 11, "#e9f3fb")), 2.5)

STEAM = _soft_blob(128, ((52, 68, 20, "#fff"), (76, 66, 21, "#fff"), (64, 54, 19, "#fff"),
                         (65, 78, 17, "#f2f6fa")), 8.0)

WATER_DROP = _svg(
    32,
    '<path d="M16 3 C13 9 6.5 15 6.5 21 C6.5 26.5 10.8 29.5 16 29.5 C21.2 29.5 25.5 26.5 '
    '25.5 21 C25.5 15 19 9 16 3 Z" fill="url(#g)" stroke="#1f78c8" stroke-width="1.6" '
    'stroke-linejoin="round"/><ellipse cx="12.5" cy="20" rx="2.2" ry="3.6" fill="#fff" '
    'opacity="0.85"/>',
    '<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e6f7ff"/>'
    '<stop offset="0.5" stop-color="#8fd6ff"/><stop offset="1" stop-color="#3aa6f0"/>'
    '</linearGradient>')

TEXTURES = {
    "particle_glow.png": GLOW,
    "particle_sparkle.png": SPARKLE,
    "particle_star_blue.png": _star("#d6f4ff", "#7fcfff", "#2f7fe0", "#1d4fa3"),
    "particle_star_gold.png": _star("#fff7b8", "#ffcc33", "#f39a0b", "#b35f08"),
    "particle_heart.png": HEART,
    "particle_confetti.png": CONFETTI,
    "particle_puff.png": PUFF,
    "particle_water_drop.png": WATER_DROP,
    "particle_steam.png": STEAM,
}
