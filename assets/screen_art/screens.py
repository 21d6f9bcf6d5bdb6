"""Screen mock-ups: the screen art placed where the scenes put them (design
space 768 x 1024, y up, anchor at the middle unless given), for judging sizes
and spacing by eye. Images of other families are used when present."""

import base64
import os

from kit import png

W, H = 768, 1024

# (image, x, y, scale or (sx, sy), anchor (ax, ay))
LOADING = [
    ("Loading_Background.png", 384, 512),
    ("Cloud-1.png", 350, 680), ("Cloud-2.png", 284, 830), ("Cloud-3.png", 350, 950),
    ("Tree-1.png", 252.2, 108.5, 1, (0.5, 0)), ("Tree-2.png", 397, 135.5, 1, (0.5, 0)),
    ("Tree-3.png", 528.8, 133.5, 1, (0.5, 0)),
    ("Bird-1.png", 300, 760), ("Bird-3.png", 420, 720), ("Bird-2.png", 500, 640),
    ("ZephyrineStudio_Title.png", 384, 800), ("Loading-3.png", 384, 480),
    ("boy4.png", 642.6, 225.6), ("girl7.png", 135.4, 210.6),
]
MENU = [
    ("main_bg.png", 384, 512), ("Language_title_3.png", 380, 915.3),
    ("Character-1.png", 361, 398.2), ("Water.png", 382, 238.4, 1.35),
    ("Play_Button_Anim_5.png", 384, 200), ("video_ads_button.png", 100, 200, 1.05),
    ("Multi_Button.png", 100, 310.3),
    ("Rate-Us.png", 700, 320), ("Sound-On.png", 700, 440), ("main_Share-Button.png", 700, 560),
    ("More.png", 700, 680), ("Setting-Button.png", 700, 200, 1.2),
]
LANGUAGE = MENU + [("black_bg.png", 384, 512), ("popup.png", 384, 512),
                   ("Setting_close.png", 670, 860, 0.85, (0.5, 1))] + [
    ("Language_%d.png" % (k + 1), 180 + 200 * (k % 3), (740, 570, 400, 235)[k // 3], 0.65)
    for k in range(11)]
LEVEL = [
    ("level_Background.png", 384, 512), ("bubble.png", 120, 300), ("bubble.png", 520, 560),
    ("bubble1.png", 650, 420),
    ("Level-1.png", 186.7, 770.6), ("Level-2.png", 586.7, 770),
    ("Level-3.png", 374.2, 348.3), ("Level_lock.png", 374.2, 348.3),
    ("video_ads_button.png", 700.4, 958.3), ("Home-Button.png", 65, 940, 0.95),
]
RATE = LEVEL + [("level_Background.png", 384, 512), ("rate_popup.png", 384, 512),
                ("rateus_button.png", 293.1, 391.2, 0.9),
                ("Setting_close.png", 481.8, 391.2, 0.8)]
_slots = (755, 650, 530, 400, 280)
DRESSUP = [
    ("Dressup_bg.png", 384, 512), ("dress_Character.png", 409, 685.7),
    ("Top Button.png", 70, 820), ("Earings Button.png", 70, 713.7),
    ("Hair Button.png", 70, 606.8), ("Necklace Button.png", 70, 494),
    ("Bracelet Button.png", 70, 384.2), ("Prop Button.png", 70, 276.4),
    ("Tail Button.png", 69, 170), ("bubble.png", 300, 200),
    ("Side-Penal.png", 700, 500, 1.2), ("Next_Arrow.png", 726.4, 171.6),
] + [("Top %d_Penal.png" % (i + 1), 715, y, 0.7) for i, y in enumerate(_slots)] + [
    ("getitem_free_1.png", 715, 650, 0.7), ("video_ads_button.png", 200, 820),
    ("Menu-Button.png", 60, 960), ("Setting-Button.png", 60, 960, 1.2),
]
MAKEUP = [
    ("Makeup_Bg.png", 384, 512), ("makeup_Character.png", 365, 523),
    ("Penal.png", 385, 89.7), ("down_panal_next_button.png", 725.4, 280.3),
    ("Lence-Tool.png", 150, 101.7), ("Eye-Lash-Tool.png", 381, 132.6),
    ("Eye-Shadow-Tool.png", 624.6, 126.6),
    ("Side-Penal.png", 700, 680, 1.1), ("Next_Arrow.png", 725.4, 365, 0.8),
] + [("Lence %d_Penal.png" % (i + 1), 715, y) for i, y in enumerate((925, 810, 695, 580, 465))] + [
    ("video_ads_button.png", 60.4, 850.3), ("Menu-Button.png", 180, 960),
    ("Sound-On.png", 300, 960), ("main_Share-Button.png", 420, 960), ("More.png", 540, 960),
    ("Setting-Button.png", 60, 960, 1.2),
]
SPA = [
    ("spa_I Pad Size.png", 384, 512), ("spa_character.png", 381, 474.1),
    ("Towel.png", 369, 819.5),
] + [("Pimple-Dots'.png", x, y) for x, y in (
    (253.2, 550.7), (296.1, 440.8), (496.8, 550.7), (436.9, 445.9), (393, 590.7),
    (408, 740.4))] + [
    ("Penal.png", 384, 89.7),
    ("Soap-button-1.png", 140.4, 160.6), ("Soap-button-2.png", 140.4, 105.6),
    ("Shower-Button.png", 416, 140), ("Towel-button.png", 665.5, 140),
    ("Shower-use.png", 630, 512, 1, (0.5, 0.8)), ("1471709227_Star Red.png", 630, 512, 0.6),
    ("Right Cuce Use.png", 279.2, 616.8), ("Pimple Remover_Use.png", 440, 420),
    ("Menu-Button.png", 60, 960), ("Setting-Button.png", 60, 960, 1.2),
]
SPA2 = [
    ("spa_I Pad Size.png", 384, 512), ("spa_character.png", 381, 474.1),
    ("Penal.png", 384, 89.7),
    ("Plate.png", 150, 140.4), ("Cuce 1 Plate.png", 110, 150.4),
    ("Cuce 2 Plate -.png", 185, 150.4), ("Stemer-button.png", 400, 160),
    ("Towel-button.png", 665, 140),
    ("Mask-1-use.png", 380, 600), ("Pimple-Dots'.png", 380, 600, 0.8),
    ("Twizzer_use 1.png", 560, 700), ("Blackheads-use-2.png", 377, 534),
    ("Stemer.png", 630, 512), ("Towel-use.png", 580, 300), ("Soap-use.png", 150, 400),
    ("Right Cuce Use.png", 474.9, 616.8),
]

SCREENS = {"loading": LOADING, "menu": MENU, "language": LANGUAGE, "level": LEVEL,
           "rate": RATE, "dressup": DRESSUP, "makeup": MAKEUP, "spa": SPA, "spa2": SPA2}


def screen_svg(items, folder):
    body = ['<rect width="%d" height="%d" fill="#222"/>' % (W, H)]
    for item in items:
        name, x, y = item[0], item[1], item[2]
        scale = item[3] if len(item) > 3 else 1
        ax, ay = item[4] if len(item) > 4 else (0.5, 0.5)
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        p = os.path.join(folder, name)
        if not os.path.exists(p):
            continue
        iw, ih = png.size(p)
        with open(p, "rb") as fh:
            data = base64.b64encode(fh.read()).decode()
        left = x - ax * iw * sx
        top = (H - y) - (1 - ay) * ih * sy
        body.append('<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" '
                    'preserveAspectRatio="none" href="data:image/png;base64,%s"/>'
                    % (left, top, iw * sx, ih * sy, data))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>'
            % (W, H, "".join(body)))
