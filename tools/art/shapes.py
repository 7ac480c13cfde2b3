"""SVG templates of the game's pictures, on a 128x128 canvas.

Style: flat fills, one dark outline (OUTLINE, 4 px, round joins), a lighter highlight
shape where it helps, no gradients or text. Colour comes from the material tier
(TIERS) or, for things without a tier, from a fixed table or the name's own hue.
Every function returns the inner SVG markup of one picture.
"""
import hashlib
import re

OUTLINE = "#231c18"
STROKE = 'stroke="%s" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"' % OUTLINE

TIERS = {
    "Bronze": "#c8813f", "Iron": "#8d9096", "Steel": "#c3ccd6", "Black": "#3d3f48",
    "Mithril": "#5a6fd1", "Adamant": "#3f9d5c", "Adamantite": "#3f9d5c", "Rune": "#3cbccf",
    "Runite": "#3cbccf", "Dragon": "#cf3a30", "Dragonite": "#cf3a30", "Ice": "#aee8f7",
    "Elerine": "#e8cf6a", "Gold": "#efc53c", "Silver": "#dfe3e8", "Copper": "#cf7640",
    "Tin": "#b9b4a8", "Coal": "#2e2e30", "Obsidian": "#35244a", "Enchanted": "#b25ad6",
    "Ancient": "#8a6bd8", "Basic": "#9b7a55", "Fine": "#c0955c", "Master": "#d7b34a",
    "Apprentice": "#a98155", "Normal": "#b08a5a", "Oak": "#a8743f", "Maple": "#c25a2c",
    "Magic": "#7c54c9", "Green": "#4f9a3c", "Blue": "#3f6fc1", "Red": "#c33b32",
}
TIER_ORDER = sorted(TIERS, key=len, reverse=True)


def hue_of(name):
    return int(hashlib.md5(name.encode()).hexdigest()[:4], 16) % 360


def hsl(h, s, l):
    """Hex colour of hue h (deg), saturation s and lightness l (0..1)."""
    c = (1 - abs(2 * l - 1)) * s
    x = c * (1 - abs((h / 60) % 2 - 1))
    m = l - c / 2
    r, g, b = [(c, x, 0), (x, c, 0), (0, c, x), (0, x, c), (x, 0, c), (c, 0, x)][int(h // 60) % 6]
    return "#%02x%02x%02x" % tuple(round((v + m) * 255) for v in (r, g, b))


def shade(colour, f):
    """Darker (f < 1) or lighter (f > 1) version of a hex colour."""
    v = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    if f <= 1:
        v = [round(c * f) for c in v]
    else:
        v = [round(c + (255 - c) * (f - 1)) for c in v]
    return "#%02x%02x%02x" % tuple(max(0, min(255, c)) for c in v)


def name_colour(name, s=0.55, l=0.55):
    return hsl(hue_of(name), s, l)


def tier_of(name):
    for tier in TIER_ORDER:
        if name.startswith(tier):
            return tier
    return None


def el(tag, fill, extra=""):
    return '<%s fill="%s" %s %s/>' % (tag, fill, STROKE, extra)


def path(d, fill, extra=""):
    return '<path d="%s" fill="%s" %s %s/>' % (d, fill, STROKE, extra)


def plain(d, fill, opacity=1.0):
    return '<path d="%s" fill="%s" opacity="%.2f"/>' % (d, fill, opacity)


def circle(cx, cy, r, fill):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (cx, cy, r, fill, STROKE)


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" %s %s/>' % (cx, cy, rx, ry, fill, STROKE, extra)


def rect(x, y, w, h, fill, rx=4):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s/>' % (x, y, w, h, rx, fill, STROKE)


def line(d, colour=OUTLINE, width=4):
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>' % (
        d, colour, width)


def group(body, transform):
    return '<g transform="%s">%s</g>' % (transform, body)


WOOD = "#8a5a2b"
LEATHER = "#7a4e2d"

# ---------------------------------------------------------------- weapons and armour


def blade(c, length, width, curve=0):
    """A blade from the hilt at (0,0) going up, drawn in a frame rotated later."""
    tip = -length
    d = "M%g 0 L%g %g Q%g %g 0 %g Q%g %g %g %g L%g 0 Z" % (
        -width / 2, -width / 2 + curve, tip * 0.8, -width / 2 + curve, tip, tip,
        width / 2 + curve, tip, width / 2 + curve, tip * 0.8, width / 2)
    hl = "M0 -4 L%g %g L%g %g Z" % (curve * 0.5, tip * 0.85, width / 4 + curve * 0.5, tip * 0.75)
    return path(d, c) + plain(hl, shade(c, 1.45), 0.8)


def hilt(guard, grip_len=22, guard_w=34):
    return (rect(-5, 4, 10, grip_len, LEATHER, 3) + rect(-guard_w / 2, -2, guard_w, 8, guard, 3)
            + circle(0, grip_len + 8, 6, guard))


def sword_like(c, length, width, curve=0, guard_w=34, grip=22):
    body = blade(c, length, width, curve) + hilt(shade(c, 0.75), grip, guard_w)
    return group(body, "translate(50 82) rotate(45)")


def dagger(c):
    return group(blade(c, 46, 16) + hilt(shade(c, 0.75), 18, 28), "translate(56 76) rotate(45)")


def sword(c):
    return sword_like(c, 70, 14)


def two_hand_sword(c):
    return group(blade(c, 84, 18) + hilt(shade(c, 0.75), 26, 44), "translate(46 86) rotate(45)")


def scimitar(c):
    d = "M-7 0 L-7 -30 Q-6 -62 18 -80 Q6 -52 8 -30 L8 0 Z"
    body = path(d, c) + plain("M-2 -6 L-2 -32 Q0 -56 12 -72 Q2 -50 3 -32 Z", shade(c, 1.4), 0.7)
    return group(body + hilt(shade(c, 0.75), 20, 30), "translate(50 84) rotate(35)")


def battleaxe(c):
    handle = rect(-5, -50, 10, 104, WOOD, 4)
    head = path("M4 -46 Q40 -60 44 -22 Q40 6 4 -8 Z", c) + path("M-4 -46 Q-40 -60 -44 -22 Q-40 6 -4 -8 Z", c)
    hl = plain("M10 -40 Q34 -46 36 -24 Q30 -30 10 -22 Z", shade(c, 1.4), 0.7)
    return group(handle + head + hl + rect(-8, -52, 16, 50, shade(c, 0.7), 4), "translate(64 66) rotate(30)")


def helmet(c):
    dome = path("M24 82 Q22 28 64 24 Q106 28 104 82 L92 100 L80 100 L80 74 L48 74 L48 100 L36 100 Z", c)
    visor = rect(44, 60, 40, 10, shade(c, 0.45), 3)
    crest = plain("M40 40 Q64 28 88 40 L84 46 Q64 36 44 46 Z", shade(c, 1.45), 0.8)
    return dome + visor + crest


def platebody(c):
    torso = path("M40 22 L54 28 Q64 34 74 28 L88 22 L112 38 L104 64 L94 60 L94 108 L34 108 L34 60 L24 64 L16 38 Z", c)
    plates = line("M64 38 L64 104", shade(c, 0.55), 3) + line("M40 72 Q64 80 88 72", shade(c, 0.55), 3)
    hl = plain("M42 30 L54 34 L50 60 L40 62 Z", shade(c, 1.45), 0.7)
    return torso + plates + hl


def platelegs(c):
    legs = path("M34 20 L94 20 L100 110 L72 110 L64 54 L56 110 L28 110 Z", c)
    belt = rect(32, 18, 64, 14, shade(c, 0.6), 3)
    hl = plain("M38 36 L48 36 L40 104 L34 104 Z", shade(c, 1.45), 0.7)
    return legs + belt + hl + circle(46, 76, 5, shade(c, 0.75)) + circle(84, 76, 5, shade(c, 0.75))


def boots(c):
    one = path("M18 40 L42 40 L44 84 L62 90 Q70 94 66 104 L16 104 Z", c)
    two = path("M62 30 L86 30 L88 78 L106 84 Q114 88 110 100 L60 100 Z", c)
    return one + two + plain("M64 34 L72 34 L70 74 L64 74 Z", shade(c, 1.45), 0.7)


def gloves(c, cuff=None):
    cuff = cuff or shade(c, 0.7)
    hand = path("M40 110 L38 64 Q30 56 28 40 Q28 32 34 34 L42 54 L42 24 Q48 18 52 24 L54 50 L56 18 Q62 12 66 18 "
                "L66 50 L70 24 Q76 18 80 24 L78 56 L90 48 Q98 48 94 58 L80 80 L84 110 Z", c)
    return hand + rect(36, 96, 52, 16, cuff, 4)


def shield(c):
    kite = path("M64 14 Q92 22 106 22 Q108 74 64 116 Q20 74 22 22 Q36 22 64 14 Z", c)
    boss = path("M64 30 L64 100", shade(c, 0.55)) + line("M34 50 L94 50", shade(c, 0.55), 4)
    return kite + boss + circle(64, 50, 9, shade(c, 1.3)) + plain("M32 28 Q48 26 58 22 L58 40 L34 44 Z", shade(c, 1.4), 0.6)


def arrow(c, fletch="#e9e4d8"):
    shaft = rect(-3, -30, 6, 72, WOOD, 3)
    head = path("M0 -50 L10 -28 L-10 -28 Z", c)
    feathers = path("M-3 28 L-12 46 L-3 40 Z", fletch) + path("M3 28 L12 46 L3 40 Z", fletch)
    return shaft + head + feathers


def arrows(c, headless=False):
    parts = []
    for dx, rot in ((40, 30), (64, 38), (88, 46)):
        a = arrow(c) if not headless else rect(-3, -40, 6, 82, WOOD, 3) + path("M-3 28 L-12 46 L-3 40 Z", "#e9e4d8") + path("M3 28 L12 46 L3 40 Z", "#e9e4d8")
        parts.append(group(a, "translate(%d 66) rotate(%d)" % (dx, rot)))
    return "".join(parts)


def arrowtips(c):
    tips = [path("M%d %d l12 -28 l12 28 l-6 -4 l-12 0 Z" % (x, y), c) for x, y in ((20, 62), (54, 48), (84, 70), (40, 100), (74, 104))]
    return "".join(tips) + plain("M60 24 l4 -8 l3 8 Z", shade(c, 1.5), 0.8)


def throwing_knife(c):
    one = path("M0 -46 L10 -10 L4 0 L-4 0 L-10 -10 Z", c) + rect(-4, 0, 8, 20, LEATHER, 3) + circle(0, 26, 6, shade(c, 0.7))
    return group(one, "translate(48 70) rotate(-25)") + group(one, "translate(82 70) rotate(25)")


def javelin_heads(c):
    head = path("M0 -40 Q12 -16 6 8 L-6 8 Q-12 -16 0 -40 Z", c) + rect(-4, 8, 8, 16, shade(c, 0.6), 2)
    return "".join(group(head, "translate(%d %d) rotate(%d)" % (x, y, r)) for x, y, r in ((36, 70, -20), (64, 62, 0), (92, 70, 20)))


def crossbow_head(c):
    head = path("M0 -26 L14 4 L0 -4 L-14 4 Z", c) + rect(-4, -2, 8, 12, shade(c, 0.6), 2)
    return "".join(group(head, "translate(%d %d) rotate(%d)" % (x, y, r)) for x, y, r in ((40, 50, -15), (88, 50, 15), (64, 92, 0)))


def headless_bolts():
    return "".join(group(rect(-3, -36, 6, 72, "#9a7348", 3) + rect(-7, 24, 14, 10, "#cfc6b0", 2),
                         "translate(%d 66) rotate(%d)" % (x, r)) for x, r in ((44, -20), (64, 0), (84, 20)))


def bow(c, long=False):
    span = 50 if long else 40
    limb = "M64 %d Q%d 64 64 %d" % (64 - span, 64 - (44 if long else 36), 64 + span)
    body = line(limb, OUTLINE, 14) + line(limb, c, 8) + line("M64 %d L64 %d" % (64 - span, 64 + span), "#efe9dc", 2)
    grip = rect(16 if long else 24, 56, 14, 16, LEATHER, 3)
    return group(body + grip, "rotate(45 64 64) translate(14 0)")


def battlestaff(orb):
    staff = rect(-5, -40, 10, 96, "#5b4a3a", 4)
    return group(staff + circle(0, -48, 14, orb) + circle(-4, -52, 4, shade(orb, 1.6)), "translate(64 66) rotate(35)")


def wizard_hat(c):
    return (path("M64 12 Q76 40 92 86 L36 86 Q54 40 64 12 Z", c) + ellipse(64, 90, 46, 12, shade(c, 0.75))
            + circle(70, 56, 6, "#f1d86a"))


def wizard_robes(c):
    robe = path("M44 18 L84 18 L110 44 L98 58 L90 52 L100 112 L28 112 L38 52 L30 58 L18 44 Z", c)
    return robe + line("M64 24 L64 108", "#f1d86a", 5) + plain("M46 24 L56 24 L46 60 Z", shade(c, 1.4), 0.7)


def wizard_bottoms(c):
    skirt = path("M38 20 L90 20 L104 110 L24 110 Z", c)
    return skirt + rect(36, 18, 56, 12, "#f1d86a", 3) + plain("M42 34 L52 34 L36 104 L30 104 Z", shade(c, 1.4), 0.7)


def wizard_boots(c):
    one = path("M20 44 L42 44 L42 88 Q66 86 68 104 L18 104 Z", c)
    two = path("M62 30 L84 30 L84 74 Q108 72 110 90 L60 90 Z", c)
    return one + two + rect(18, 40, 26, 10, "#f1d86a", 3) + rect(60, 26, 26, 10, "#f1d86a", 3)


def amulet(gem):
    chain = line("M30 16 Q30 70 64 82 Q98 70 98 16", "#d9b64a", 6)
    setting = path("M64 68 L84 88 L64 114 L44 88 Z", "#d9b64a")
    return line("M30 16 Q30 70 64 82 Q98 70 98 16", OUTLINE, 10) + chain + setting + path("M64 76 L76 88 L64 104 L52 88 Z", gem)


def ring(gem, band="#d9b64a"):
    outer = ellipse(64, 76, 38, 34, band) + ellipse(64, 80, 24, 20, "#4c566a")
    return outer + path("M64 24 L82 42 L64 60 L46 42 Z", gem) + plain("M64 30 L72 40 L64 42 Z", "#ffffff", 0.6)


def cape(c, trim):
    body = path("M40 16 L88 16 Q96 60 112 110 Q64 120 16 110 Q32 60 40 16 Z", c)
    return body + path("M40 16 L88 16 L84 30 L44 30 Z", trim) + line("M22 104 Q64 114 106 104", trim, 6)


def spear(c):
    return group(rect(-4, -30, 8, 90, WOOD, 3) + path("M0 -60 Q14 -40 6 -26 L-6 -26 Q-14 -40 0 -60 Z", c),
                 "translate(64 64) rotate(40)")


def slingshot():
    return (path("M58 116 L58 70 L34 30 L44 24 L64 58 L84 24 L94 30 L70 70 L70 116 Z", WOOD)
            + line("M38 28 Q64 50 90 28", "#c85a5a", 4))


def staff_top():
    return (path("M54 116 L58 60 Q40 44 46 24 Q58 40 64 50 Q70 40 82 24 Q88 44 70 60 L74 116 Z", "#6a8a3a")
            + circle(64, 40, 10, "#9be35a"))


WEAPON_KINDS = [
    ("2HSword", two_hand_sword), ("Scimitar", scimitar), ("Battleaxe", battleaxe), ("Dagger", dagger),
    ("Sword", sword), ("Helmet", helmet), ("Platebody", platebody), ("Platelegs", platelegs),
    ("Shield", shield), ("Arrowtips", arrowtips), ("Arrows", arrows), ("ThrowingKnife", throwing_knife),
    ("JavelinHeads", javelin_heads), ("CrossbowHead", crossbow_head), ("Gloves", gloves), ("Boots", boots),
]

# ---------------------------------------------------------------- materials


def bar(c):
    return (path("M18 88 L34 50 L110 50 L94 88 Z", c) + path("M18 88 L94 88 L94 100 L18 100 Z", shade(c, 0.7))
            + path("M94 88 L110 50 L110 62 L94 100 Z", shade(c, 0.55)) + plain("M38 56 L60 56 L52 70 L32 70 Z", shade(c, 1.5), 0.7))


def ore(c, fleck=None):
    rock = path("M16 92 L24 52 L52 30 L88 34 L112 62 L104 98 L64 108 Z", "#7b746c")
    facet = plain("M24 52 L52 30 L60 56 L30 66 Z", "#9a928a", 1)
    f = fleck or c
    flecks = "".join(path("M%d %d l10 -8 l8 8 l-8 8 Z" % (x, y), f) for x, y in ((40, 74), (70, 56), (78, 86), (56, 92)))
    return rock + facet + flecks


def gem(c):
    outline = path("M34 44 L50 24 L78 24 L94 44 L64 104 Z", c)
    facets = line("M34 44 L94 44 M50 24 L58 44 L64 104 M78 24 L70 44 L64 104", shade(c, 0.6), 3)
    return outline + facets + plain("M44 42 L52 30 L56 42 Z", "#ffffff", 0.7)


RUNE_GLYPHS = {
    "Air": "M44 70 Q64 40 84 70 M50 82 Q64 62 78 82", "Mind": "M44 58 Q64 40 84 58 Q64 96 44 58 Z M64 54 L64 74",
    "Water": "M64 40 Q84 70 64 88 Q44 70 64 40 Z", "Earth": "M40 84 L56 52 L68 70 L76 60 L90 84 Z",
    "Fire": "M64 38 Q88 66 72 88 Q76 72 64 66 Q60 80 54 88 Q40 66 64 38 Z", "Body": "M64 40 L64 88 M44 60 L84 60 M52 88 L64 76 L76 88",
    "Chaos": "M64 40 L70 60 L88 64 L70 70 L64 88 L58 70 L40 64 L58 60 Z", "Death": "M48 52 Q64 36 80 52 L80 72 L48 72 Z M52 78 L76 78",
}
RUNE_COLOURS = {"Air": "#e6eef2", "Mind": "#e58a3a", "Water": "#3f86d8", "Earth": "#7a5a33", "Fire": "#e24a2a",
                "Body": "#4f6fe0", "Chaos": "#e0a43a", "Death": "#d9d9d9"}


def rune(kind):
    stone = path("M64 16 L104 34 L108 84 L64 112 L20 84 L24 34 Z", "#8a8f99")
    inner = plain("M64 26 L96 40 L98 80 L64 102 L30 80 L32 40 Z", "#a7acb5", 1)
    colour = RUNE_COLOURS.get(kind)
    if not colour:
        return stone + inner + plain("M40 70 L64 34 L88 70 L64 96 Z", "#e9e4ff", 0.9)
    return stone + inner + line(RUNE_GLYPHS[kind], OUTLINE, 10) + line(RUNE_GLYPHS[kind], colour, 5)


LOG_COLOURS = {"Normal": "#9a6a38", "Oak": "#b07a40", "Willow": "#8d8a46", "Teak": "#a0522d", "Maple": "#c77a3a",
               "Mahogany": "#7d3b22", "Yew": "#6d6a2e", "Magic": "#5c7fd6", "Redwood": "#b5452f"}


def logs(c):
    def log(y):
        return (path("M24 %d L96 %d Q108 %d 96 %d L24 %d Z" % (y, y, y + 13, y + 26, y + 26), c)
                + ellipse(24, y + 13, 10, 13, shade(c, 1.35)) + ellipse(24, y + 13, 4, 5, shade(c, 0.8))
                + line("M46 %d L80 %d" % (y + 8, y + 8), shade(c, 0.6), 3))
    return log(70) + group(log(0), "translate(8 40)") + group(log(0), "translate(0 14)")


FISH_COLOURS = {
    "Shrimp": "#ef8a6a", "Sardine": "#8fb0c8", "Herring": "#9eb7c0", "Trout": "#b89a6a", "Salmon": "#e0866a",
    "Lobster": "#c8403a", "Swordfish": "#5a7fb0", "Crab": "#d8603a", "Shark": "#7a8ea0", "CaveFish": "#8f7ab8",
    "MantaRay": "#4a5a7a", "Whale": "#3d5f8a", "Blowfish": "#d8c04a", "PoisonFish": "#6ac04a",
    "MagicFish": "#a45ae0", "Anglerfish": "#6a5a4a", "Fanfish": "#e05aa8", "Seahorse": "#e8a83a",
    "Carp": "#d89a3a", "SkeletonFish": "#e8e4d8", "LeapingTrout": "#c8aa6a", "LeapingSalmon": "#f09a7a",
    "LeapingBroadFish": "#7ab08a",
}


def fish(body, kind, state="raw"):
    """A fish in profile; cooked fish are browned, burnt ones charred, perfect ones gilded."""
    h = hue_of(kind) % 20
    length, height = 40 + h % 8, 20 + h % 10
    fish_body = ellipse(58, 64, length, height, body)
    tail = path("M%d 64 L%d %d L%d %d Z" % (58 + length - 6, 58 + length + 22, 64 - height, 58 + length + 22, 64 + height), shade(body, 0.8))
    fin = path("M46 %d Q60 %d 72 %d Z" % (64 - height + 2, 64 - height - 14, 64 - height + 2), shade(body, 0.75))
    eye = circle(32, 58, 4, "#ffffff" if state != "burnt" else "#555555")
    belly = plain("M30 70 Q58 %d 86 70 Q58 78 30 70 Z" % (64 + height - 2), shade(body, 1.35), 0.8)
    marks = ""
    if state == "cooked":
        marks = line("M48 50 L40 78 M64 48 L56 80 M80 52 L72 78", shade(body, 0.55), 4)
    elif state == "burnt":
        marks = plain("M40 52 L54 60 L48 74 Z M66 56 L80 62 L70 76 Z", "#111111", 0.8)
    elif state == "perfect":
        marks = (line("M48 50 L40 78 M64 48 L56 80 M80 52 L72 78", shade(body, 0.55), 4)
                 + path("M104 18 l5 11 l11 5 l-11 5 l-5 11 l-5 -11 l-11 -5 l11 -5 Z", "#f7d64a"))
    return tail + fin + fish_body + belly + marks + eye


def crustacean(body, kind, state="raw"):
    shell = ellipse(64, 70, 30, 24, body)
    claws = circle(28, 40, 14, body) + circle(100, 40, 14, body)
    arms = line("M40 58 L30 50 M88 58 L98 50", OUTLINE, 5)
    legs = line("M40 84 L22 96 M48 90 L36 106 M88 84 L106 96 M80 90 L92 106", OUTLINE, 5)
    extra = ""
    if kind == "Shrimp":
        shell = path("M30 40 Q96 30 98 74 Q96 104 60 98 Q86 86 78 66 Q66 52 30 56 Z", body)
        claws = arms = legs = ""
        extra = line("M60 60 L56 96 M74 58 L74 92", shade(body, 0.6), 3) + circle(40, 48, 3, OUTLINE)
    if state == "cooked":
        extra += line("M46 66 L82 66", shade(body, 0.55), 4)
    elif state == "burnt":
        extra += plain("M46 62 L64 72 L52 80 Z", "#111111", 0.8)
    elif state == "perfect":
        extra += path("M104 12 l5 11 l11 5 l-11 5 l-5 11 l-5 -11 l-11 -5 l11 -5 Z", "#f7d64a")
    return legs + arms + claws + shell + extra


def sea_creature(kind, body, state):
    if kind in ("Lobster", "Crab", "Shrimp"):
        return crustacean(body, kind, state)
    if kind == "MantaRay":
        d = path("M64 34 Q104 50 120 70 Q90 74 70 96 L64 118 L58 96 Q38 74 8 70 Q24 50 64 34 Z", body)
        return d + circle(52, 54, 3, OUTLINE) + circle(76, 54, 3, OUTLINE) + star_mark(state)
    if kind == "Seahorse":
        d = path("M60 18 Q84 18 82 38 L96 40 L84 48 Q86 66 74 80 Q66 92 76 104 Q66 116 56 102 Q50 88 60 74 Q66 60 58 48 Q48 36 60 18 Z", body)
        return d + circle(70, 32, 3, OUTLINE) + star_mark(state)
    if kind == "Whale":
        d = path("M12 70 Q20 34 70 38 Q104 40 108 66 L124 50 L122 90 L106 78 Q92 100 50 96 Q14 94 12 70 Z", body)
        return d + plain("M20 78 Q60 96 100 80 Q60 90 20 78 Z", shade(body, 1.45), 0.9) + circle(32, 62, 3, OUTLINE) + star_mark(state)
    return fish(body, kind, state)


def star_mark(state):
    if state == "perfect":
        return path("M104 12 l5 11 l11 5 l-11 5 l-5 11 l-5 -11 l-11 -5 l11 -5 Z", "#f7d64a")
    if state == "burnt":
        return plain("M50 60 L70 64 L60 78 Z", "#111111", 0.8)
    if state == "cooked":
        return line("M50 66 L78 66", "#5a3a20", 4)
    return ""


def cooked_colour(raw):
    v = [int(raw[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % (min(255, (v[0] + 0xc8) // 2), (v[1] + 0x84) // 2, (v[2] + 0x40) // 2)


# ---------------------------------------------------------------- food and farming


def plate(body):
    return ellipse(64, 92, 52, 18, "#e9e6e0") + ellipse(64, 90, 34, 10, "#d6d2ca") + body


def dish(name, perfect=False):
    base = name.replace("_Perfect", "")
    c = name_colour(base, 0.6, 0.55)
    star = path("M104 12 l5 11 l11 5 l-11 5 l-5 11 l-5 -11 l-11 -5 l11 -5 Z", "#f7d64a") if perfect else ""
    if "Soup" in base:
        body = (path("M20 58 L108 58 Q104 108 64 108 Q24 108 20 58 Z", "#b9825a") + ellipse(64, 58, 44, 12, c)
                + line("M50 40 Q56 30 50 20 M72 40 Q78 30 72 20", "#d8dde3", 4))
        return body + star
    if "Cupcake" in base:
        top = "#e84a5a" if "Strawberry" in base else "#b8283a"
        body = (path("M36 70 L92 70 L84 108 L44 108 Z", "#e8b860") + path("M30 72 Q30 40 64 38 Q98 40 98 72 Z", "#f6d8e8")
                + circle(64, 34, 9, top))
        return body + line("M50 78 L54 104 M64 78 L64 104 M78 78 L74 104", "#b08040", 3) + star
    if "Cake" in base:
        top = "#f09a3a" if "Carrot" in base else "#e84a5a"
        body = plate(path("M26 84 L26 56 L102 56 L102 84 Q64 96 26 84 Z", "#f0d8a8") + ellipse(64, 56, 38, 12, "#fff2f2")
                     + circle(50, 50, 6, top) + circle(78, 50, 6, top))
        return body + star
    if "Pie" in base:
        body = plate(path("M22 82 Q22 50 64 46 Q106 50 106 82 Q64 94 22 82 Z", "#d89a48")
                     + line("M40 62 L52 72 M60 58 L70 70 M80 60 L90 72", "#8a5a28", 4)
                     + (circle(64, 64, 6, "#c8403a") if "Apple" in base else circle(64, 64, 6, "#8a3a2a")))
        return body + star
    if "Pizza" in base:
        body = path("M64 112 L18 30 Q64 14 110 30 Z", "#f0c050") + path("M20 30 Q64 14 108 30 L104 40 Q64 26 24 40 Z", "#c8843a")
        if "Meat" in base:
            body += circle(56, 50, 7, "#b8382a") + circle(76, 56, 7, "#b8382a") + circle(64, 80, 6, "#b8382a")
        else:
            body += circle(54, 52, 5, "#e86a3a") + circle(74, 60, 4, "#5aa03a")
        return body + star
    if base == "Bread":
        return (path("M16 82 Q14 44 64 40 Q114 44 112 82 Z", "#d8964a") + rect(16, 78, 96, 20, "#c0803a", 6)
                + line("M40 56 L48 70 M60 52 L68 68 M80 56 L88 70", "#8a5a28", 4) + star)
    if base in ("Beef", "RawBeef"):
        meat = "#c8443a" if base == "RawBeef" else "#8a4a2a"
        return (path("M22 70 Q20 36 60 34 Q104 32 106 66 Q106 98 64 98 Q24 100 22 70 Z", meat)
                + ellipse(52, 60, 12, 9, "#f0e0d0") + line("M70 50 Q86 62 80 82", shade(meat, 1.4), 4) + star)
    if base in ("Chicken", "RawChicken"):
        meat = "#f0b8a0" if base == "RawChicken" else "#c8803a"
        return (path("M26 80 Q20 40 56 36 Q90 36 88 66 L104 88 Q112 92 108 100 Q100 106 96 98 L78 84 Q52 100 26 80 Z", meat)
                + circle(104, 98, 6, "#f0e8e0") + plain("M36 52 Q50 42 66 46 Q50 50 40 62 Z", shade(meat, 1.3), 0.8) + star)
    return plate(ellipse(64, 76, 30, 16, c)) + star


SEED_CROPS = {"Potato": "Potatoes", "Onion": "Onions", "Tomato": "Tomatoes", "Strawberry": "Strawberries",
              "Watermelon": "Watermelons"}


def seed_packet(name):
    """A seed packet showing, small, what grows from it."""
    crop = name.replace("TreeSeeds", "").replace("Seeds", "")
    c = name_colour(crop, 0.6, 0.5)
    packet = path("M28 20 L100 20 L104 112 L24 112 Z", "#e8dcc0") + rect(28, 20, 72, 16, shade(c, 0.7), 2)
    if "Tree" in name:
        picture = tree(crop + "Tree") if crop + "Tree" in (k + "Tree" for k in TREE_LEAVES) else CROP_DRAW[crop]()
    elif crop in HERB_NAMES:
        picture = herb(crop + "Herb")
    else:
        picture = CROP_DRAW[SEED_CROPS.get(crop, crop)]()
    small = '<g transform="translate(34 36) scale(0.47)">%s</g>' % picture
    return packet + small + "".join(ellipse(x, 104, 4, 3, "#7a5a33") for x in (44, 64, 84))


HERB_NAMES = {"Garum", "Sourweed", "Mantalyme", "Lemontyle", "Oxilyme", "Poraxx", "Pigtayle", "Barrentoe"}


def herb(name):
    c = name_colour(name, 0.55, 0.45)
    leaves = "".join(group(path("M0 0 Q-14 -30 0 -56 Q14 -30 0 0 Z", c) + line("M0 -4 L0 -48", shade(c, 0.6), 2),
                           "translate(64 104) rotate(%d)" % r) for r in (-40, -14, 14, 40))
    return leaves + rect(52, 98, 24, 12, "#b8a070", 3)


CROP_DRAW = {
    "Potatoes": lambda: ellipse(48, 74, 26, 20, "#c8a062") + ellipse(82, 68, 22, 18, "#b8905a"),
    "Onions": lambda: path("M64 30 Q100 66 88 96 Q64 112 40 96 Q28 66 64 30 Z", "#d8a0c8") + line("M64 30 L64 14", "#5a9a3a", 5),
    "Cabbage": lambda: circle(64, 70, 38, "#7ac05a") + line("M64 36 Q52 70 64 104 M44 52 Q64 66 84 52", "#4a8a3a", 4),
    "Tomatoes": lambda: circle(48, 76, 24, "#e0402a") + circle(82, 70, 22, "#e8502a") + path("M40 52 l8 4 l8 -4 l-4 8 Z", "#4a9a3a"),
    "Sweetcorn": lambda: ellipse(64, 64, 18, 44, "#f0d040") + path("M46 64 Q30 100 64 112 Q40 90 46 64 Z", "#6ab04a") + path("M82 64 Q98 100 64 112 Q88 90 82 64 Z", "#6ab04a"),
    "Strawberries": lambda: path("M30 44 Q64 30 98 44 Q92 90 64 110 Q36 90 30 44 Z", "#e0303a") + path("M40 40 L64 26 L88 40 L64 48 Z", "#4a9a3a"),
    "Watermelons": lambda: path("M12 56 L116 56 Q110 112 64 112 Q18 112 12 56 Z", "#3a9a3a") + path("M22 58 L106 58 Q100 100 64 100 Q28 100 22 58 Z", "#e84a5a"),
    "SnapeGrass": lambda: "".join(line("M%d 112 Q%d 60 %d 20" % (x, x + 10, x + 4), "#5aa03a", 7) for x in (38, 56, 74, 90)),
    "Carrot": lambda: path("M44 30 L84 30 L64 116 Z", "#f08a2a") + path("M52 30 L56 10 L64 26 L72 10 L76 30 Z", "#4a9a3a"),
    "Apple": lambda: circle(64, 72, 36, "#d8302a") + path("M64 36 Q76 20 90 24 Q80 40 64 36 Z", "#4a9a3a"),
    "Cherry": lambda: circle(44, 86, 20, "#b8183a") + circle(86, 90, 20, "#c8203a") + line("M44 66 Q56 30 78 20 Q82 50 86 70", "#5a8a3a", 4),
}


def bones(name):
    c = {"DragonBones": "#d8d0b8", "MagicBones": "#c8c0f0", "BigBones": "#e8e0c8"}.get(name, "#efe8d8")
    big = 6 if name == "BigBones" else 0

    def bone(angle):
        b = (rect(-36, -7 - big / 2, 72, 14 + big, c, 6) + circle(-36, -10, 10 + big / 2, c) + circle(-36, 10, 10 + big / 2, c)
             + circle(36, -10, 10 + big / 2, c) + circle(36, 10, 10 + big / 2, c) + rect(-34, -5, 68, 10, c, 4))
        return group(b, "translate(64 64) rotate(%d)" % angle)
    extra = path("M96 20 l6 14 l14 6 l-14 6 l-6 14 l-6 -14 l-14 -6 l14 -6 Z", "#9a7ae0") if name == "MagicBones" else ""
    if name == "DragonBones":
        extra = path("M92 16 Q110 24 108 46 L100 36 L94 44 Z", "#cf3a30")
    return bone(35) + bone(-35) + extra


def chest(c, lock="#efc53c"):
    return (rect(18, 56, 92, 52, c, 6) + path("M18 58 Q18 24 64 24 Q110 24 110 58 Z", shade(c, 1.2))
            + rect(18, 52, 92, 10, lock, 2) + rect(56, 50, 16, 22, lock, 3) + line("M64 60 L64 66", OUTLINE, 3))


def coin(c, cx=64, cy=64, r=40):
    return circle(cx, cy, r, c) + '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="3"/>' % (cx, cy, r * 0.72, shade(c, 0.6))


def gold_pile():
    return (coin("#efc53c", 44, 84, 26) + coin("#f2cf4e", 84, 84, 26) + coin("#efc53c", 64, 54, 28)
            + plain("M52 42 Q58 36 66 36 L62 44 Z", "#ffffff", 0.7))


SKILL_COLOURS = {
    "Attack": "#c8403a", "Strength": "#3f9d5c", "Defence": "#5a6fd1", "Hitpoints": "#e04a5a", "Ranged": "#6ab04a",
    "Magic": "#7c54c9", "Prayer": "#e8d86a", "Slayer": "#5a4a4a", "Woodcutting": "#8a6a3a", "Fishing": "#3f86d8",
    "Mining": "#8d9096", "Firemaking": "#e8782a", "Smithing": "#6a6a7a", "Cooking": "#d8603a", "Farming": "#5aa03a",
    "Astrology": "#3a4a9a", "Agility": "#3ab0a0", "Crafting": "#b07a40", "Fletching": "#4a8a6a", "Herblore": "#4ab04a",
    "Runecrafting": "#a04ac8", "Summoning": "#c8a03a", "Thieving": "#4a4a6a", "Inventory": "#a87a4a",
    "Shop": "#d8a83a", "Health": "#e0303a", "HP": "#e04a5a", "Maximum": "#efc53c", "Rest": "#6a8ac8",
}


def token(skill):
    c = SKILL_COLOURS.get(skill, name_colour(skill))
    return coin(c) + '<g transform="translate(32 32) scale(0.5)">%s</g>' % skill_symbol(skill)


JUNK = {
    "OldBoot": lambda: boots("#6a5a42"),
    "OldHat": lambda: path("M28 84 Q30 40 64 36 Q98 40 100 84 Z", "#6a6a5a") + ellipse(64, 86, 54, 12, "#5a5a4a"),
    "Seaweed": lambda: "".join(line("M%d 116 Q%d 80 %d 60 Q%d 40 %d 16" % (x, x - 14, x, x + 14, x), "#3a8a4a", 9) for x in (44, 64, 84)),
    "RustyKey": lambda: circle(40, 46, 20, "#a8683a") + circle(40, 46, 8, "#4c566a") + rect(56, 40, 56, 12, "#a8683a", 3) + rect(96, 50, 10, 18, "#a8683a", 2) + rect(80, 50, 8, 14, "#a8683a", 2),
    "Shell": lambda: path("M64 20 Q110 50 104 96 L24 96 Q18 50 64 20 Z", "#f0c8b0") + line("M64 24 L64 96 M44 34 L40 96 M84 34 L88 96", "#c8907a", 4),
    "Rope": lambda: ellipse(64, 68, 44, 32, "#c8a060") + ellipse(64, 68, 28, 18, "#b08a50") + ellipse(64, 68, 12, 7, "#4c566a"),
    "GlassBottle": lambda: path("M54 14 L74 14 L74 40 Q98 52 98 80 L98 110 L30 110 L30 80 Q30 52 54 40 Z", "#a8d8e0") + plain("M40 70 L48 70 L48 102 L40 102 Z", "#ffffff", 0.7),
    "RubberDucky": lambda: path("M20 78 Q22 60 52 62 Q42 30 70 26 Q92 28 90 50 L110 54 L92 62 Q110 80 96 100 Q64 112 34 104 Q18 96 20 78 Z", "#f6d030") + circle(76, 42, 4, OUTLINE),
    "MessageinaBottle": lambda: group(path("M54 14 L74 14 L74 40 Q98 52 98 80 L98 110 L30 110 L30 80 Q30 52 54 40 Z", "#8ac0a0") + rect(42, 66, 44, 30, "#f0e0b0", 4), "rotate(-30 64 64)"),
}


def material(name):
    """Crafting materials and other items that are neither weapons nor food."""
    if name == "Feathers":
        return "".join(group(path("M0 -46 Q18 -20 4 30 L-4 30 Q-18 -20 0 -46 Z", "#efe9dc") + line("M0 -40 L0 40", "#b0a890", 3),
                             "translate(%d 64) rotate(%d)" % (x, r)) for x, r in ((48, -20), (80, 20)))
    if name == "Bowstring":
        return ellipse(64, 64, 40, 34, "none") + line("M34 44 Q64 100 94 44", "#efe9dc", 5) + ellipse(64, 64, 30, 24, "none")
    if name == "Leather" or name.endswith("Dragonhide"):
        c = {"Leather": "#a8703a", "GreenDragonhide": "#4f9a3c", "BlueDragonhide": "#3f6fc1",
             "RedDragonhide": "#c33b32", "BlackDragonhide": "#3d3f48"}[name]
        return path("M30 24 Q64 34 98 24 Q92 44 108 60 Q94 80 100 106 Q64 96 28 106 Q34 80 20 60 Q36 44 30 24 Z", c) + (
            line("M44 50 L52 58 M70 64 L80 72 M50 80 L60 88", shade(c, 0.6), 4) if c != "#a8703a" else "")
    if name == "HeadlessArrows":
        return arrows("#000000", headless=True)
    if name == "HeadlessBolts":
        return headless_bolts()
    if name == "RuneEssence":
        return rune("Essence")
    if name == "Compost":
        return path("M22 50 L106 50 L96 112 L32 112 Z", "#7a5a33") + ellipse(64, 50, 42, 12, "#4a3a22")
    if name == "WeirdGloop":
        return path("M24 100 Q20 60 44 56 Q40 24 70 26 Q100 30 92 60 Q112 70 104 100 Z", "#9ad84a") + circle(56, 60, 6, "#ffffff") + circle(80, 58, 5, "#ffffff")
    if name == "BirdsNest":
        return ellipse(64, 80, 48, 24, "#9a7a4a") + ellipse(64, 72, 32, 12, "#6a5030") + ellipse(52, 66, 10, 12, "#e8f0f0") + ellipse(74, 66, 10, 12, "#d8e8f0")
    if name == "BagofFlour":
        return path("M36 40 Q26 80 30 112 L98 112 Q102 80 92 40 Z", "#efe8d8") + path("M40 40 Q64 20 88 40 L80 30 Q64 22 48 30 Z", "#d8d0c0") + line("M40 40 L88 40", "#a89878", 5)
    if name == "Cheese":
        return path("M16 84 L96 40 L112 52 L112 96 L16 96 Z", "#f0c840") + path("M96 40 L112 52 L16 84 Z", "#f8e070") + circle(50, 84, 6, "#d8a830") + circle(84, 76, 5, "#d8a830")
    if name == "Cream":
        return path("M38 30 L90 30 L98 112 L30 112 Z", "#f8f4e8") + rect(34, 22, 60, 12, "#6a9ac8", 3) + rect(40, 60, 48, 24, "#6a9ac8", 3)
    if name == "BobsRake":
        return group(rect(-4, -50, 8, 100, WOOD, 3) + rect(-26, -58, 52, 10, "#8d9096", 3)
                     + line("M-20 -48 L-20 -38 M-7 -48 L-7 -38 M7 -48 L7 -38 M20 -48 L20 -38", OUTLINE, 4), "translate(64 68) rotate(30)")
    return circle(64, 64, 40, name_colour(name))


def cape_for(name):
    if name.endswith("Skillcape"):
        skill = name[:-len("Skillcape")]
        c = SKILL_COLOURS.get(skill, name_colour(skill))
        return cape(c, "#efc53c") + '<g transform="translate(44 44) scale(0.32)">%s</g>' % skill_symbol(skill)
    trims = {"ObsidianCape": ("#35244a", "#e24a2a"), "EnchantedCape": ("#b25ad6", "#f1d86a"),
             "CapeofCompletion": ("#efc53c", "#cf3a30")}
    c, t = trims.get(name, (name_colour(name), "#efc53c"))
    return cape(c, t)


AMULET_GEMS = {"Fishing": "#3f86d8", "Strength": "#3f9d5c", "Accuracy": "#c8403a", "Defence": "#5a6fd1",
               "Glory": "#efe8ff", "Fury": "#e0303a", "Ranged": "#6ab04a", "Magic": "#7c54c9"}


def item(name, item_type, equipment):
    """The picture of an item, chosen by the shape its name or design record gives it."""
    tier = tier_of(name)
    colour = TIERS.get(tier) if tier else None
    if name == "Gold":
        return gold_pile()
    if name.endswith("_Perfect"):
        base = name[:-len("_Perfect")]
        if base in FISH_COLOURS:
            return sea_creature(base, cooked_colour(FISH_COLOURS[base]), "perfect")
        return dish(name, perfect=True)
    if name.startswith("Raw") and name[3:] in FISH_COLOURS:
        return sea_creature(name[3:], FISH_COLOURS[name[3:]], "raw")
    if name.startswith("Leaping") or name in FISH_COLOURS and item_type == "fish":
        return sea_creature(name, FISH_COLOURS[name], "raw")
    if name.startswith("Burnt"):
        return sea_creature(name[5:], "#3a3330", "burnt")
    if name in FISH_COLOURS:
        return sea_creature(name, cooked_colour(FISH_COLOURS[name]), "cooked")
    if name.endswith("Logs"):
        return logs(LOG_COLOURS[name[:-4]])
    if name.endswith("Ore"):
        base = name[:-3]
        return ore(TIERS.get(base, name_colour(base)))
    if name.endswith("Bar"):
        return bar(TIERS.get(name[:-3], name_colour(name)))
    if item_type == "gem":
        return gem({"Topaz": "#e8902a", "Sapphire": "#2a5ad8", "Ruby": "#d82a4a", "Emerald": "#2ab05a", "Diamond": "#e8f4ff"}[name])
    if name.endswith("Rune") and name[:-4] in RUNE_COLOURS:
        return rune(name[:-4])
    if name.endswith("Seeds"):
        return seed_packet(name)
    if name.endswith("Herb"):
        return herb(name)
    if name in CROP_DRAW:
        return CROP_DRAW[name]()
    if name in ("Bones", "DragonBones", "MagicBones", "BigBones"):
        return bones(name)
    if name.startswith("MasteryToken_"):
        return token(name[len("MasteryToken_"):])
    if name in JUNK:
        return JUNK[name]()
    if name == "TreasureChest":
        return chest("#9a6a38")
    if name == "ChestofWitwix":
        return chest("#5a4a8a", "#c8c8d8")
    if name == "PiratesLostRing":
        return ring("#2ab05a", "#c8c8d8")
    if name.startswith("AncientRing"):
        return ring("#8a6bd8" if "Skills" in name else "#e24a2a")
    if name.startswith("Amuletof"):
        return amulet(AMULET_GEMS[name[len("Amuletof"):]])
    if name.endswith("Cape") or name.endswith("Skillcape") or name == "CapeofCompletion":
        return cape_for(name)
    if "Wizard" in name:
        c = TIERS[tier]
        for suffix, draw in (("Hat", wizard_hat), ("Robes", wizard_robes), ("Bottoms", wizard_bottoms), ("Boots", wizard_boots)):
            if name.endswith(suffix):
                return draw(c)
    if name.endswith("Battlestaff"):
        return battlestaff({"Air": "#e6eef2", "Water": "#3f86d8", "Earth": "#7a5a33", "Fire": "#e24a2a"}[name[:-11]])
    if name.endswith("Shortbow"):
        return bow(LOG_COLOURS.get(name[:-8], colour or "#9a6a38"))
    if name.endswith("Longbow"):
        return bow(colour or "#9a6a38", long=True)
    if name.endswith("Gloves") and not colour:
        cuffs = {"CookingGloves": "#e8e4d8", "MiningGloves": "#8d9096", "SmithingGloves": "#3d3f48",
                 "GemGloves": "#d82a4a", "BarbarianGloves": "#c8403a"}
        return gloves("#a8703a" if name != "BarbarianGloves" else "#7a5a33", cuffs[name])
    if name == "EnchantedShield":
        return shield("#b25ad6") + circle(64, 50, 9, "#f1d86a")
    if name == "ElerineSpear":
        return spear(TIERS["Elerine"])
    if name == "Slingshot":
        return slingshot()
    if name == "NaturesCallStaffTop":
        return staff_top()
    if item_type == "consumable" or name in ("RawBeef", "RawChicken"):
        return dish(name)
    if colour:
        for suffix, draw in WEAPON_KINDS:
            if name.endswith(suffix):
                return draw(colour)
    return material(name)


# ---------------------------------------------------------------- trees and rocks


TREE_LEAVES = {"Normal": "#4f9a3c", "Oak": "#3f8a3a", "Willow": "#8ab04a", "Teak": "#6a9a3a", "Maple": "#d8602a",
               "Mahogany": "#7a4a2a", "Yew": "#2f6a3a", "Magic": "#6a5ad8", "Redwood": "#a8402a"}


def tree(name):
    kind = name[:-4]
    leaves = TREE_LEAVES.get(kind, name_colour(name))
    trunk = rect(56, 70, 16, 44, LOG_COLOURS.get(kind, WOOD), 3)
    ground = ellipse(64, 114, 40, 8, "#5a7a3a")
    if kind == "Willow":
        crown = path("M20 86 Q18 24 64 18 Q110 24 108 86 L96 74 L88 92 L78 72 L64 92 L50 72 L40 92 L32 74 Z", leaves)
    elif kind in ("Yew", "Redwood"):
        crown = path("M64 8 L100 56 L84 56 L108 92 L20 92 L44 56 L28 56 Z", leaves)
    elif kind == "Magic":
        crown = circle(64, 48, 36, leaves) + "".join(circle(x, y, 4, "#e8e0ff") for x, y in ((48, 36), (78, 44), (60, 64), (84, 28)))
    elif kind == "Maple":
        crown = path("M64 10 L76 34 L104 28 L92 54 L112 70 L64 84 L16 70 L36 54 L24 28 L52 34 Z", leaves)
    else:
        r = {"Normal": 30, "Oak": 38, "Teak": 32, "Mahogany": 36}.get(kind, 34)
        crown = circle(46, 56, r * 0.7, leaves) + circle(82, 56, r * 0.7, leaves) + circle(64, 40, r * 0.85, leaves)
    return ground + trunk + crown


def depleted_rock():
    return path("M16 100 L24 70 L50 56 L84 58 L110 78 L106 104 L60 110 Z", "#6a645e") + plain("M24 70 L50 56 L54 74 L30 82 Z", "#847d76", 1)


# ---------------------------------------------------------------- monsters


def humanoid(skin, clothes, head_extra="", held="", eyes="#231c18", big=1.0):
    s = "translate(64 64) scale(%g) translate(-64 -64)" % big
    body = (path("M40 108 L44 64 Q64 56 84 64 L88 108 Z", clothes) + circle(64, 40, 20, skin)
            + '<circle cx="57" cy="38" r="3" fill="%s"/><circle cx="71" cy="38" r="3" fill="%s"/>' % (eyes, eyes)
            + rect(28, 66, 14, 30, skin, 6) + rect(86, 66, 14, 30, skin, 6))
    return group(body + head_extra + held, s)


def held_sword(c="#c3ccd6"):
    return path("M96 90 L100 24 L108 24 L104 90 Z", c) + rect(92, 86, 20, 6, "#7a4e2d", 2)


def held_bow():
    return line("M100 28 Q122 64 100 100", OUTLINE, 10) + line("M100 28 Q122 64 100 100", "#9a6a38", 5) + line("M100 28 L100 100", "#efe9dc", 2)


def held_staff(orb):
    return rect(98, 36, 6, 72, "#5b4a3a", 3) + circle(101, 30, 9, orb)


def hat(c):
    return path("M44 28 L64 -2 L84 28 Z", c) + ellipse(64, 28, 26, 6, c)


def helm(c):
    return path("M42 38 Q42 14 64 14 Q86 14 86 38 L80 38 L80 32 L48 32 L48 38 Z", c)


def crown_on(c="#efc53c"):
    return path("M46 24 L50 10 L58 20 L64 6 L70 20 L78 10 L82 24 Z", c)


def horns():
    return path("M46 26 L36 8 L52 22 Z", "#e8e0c8") + path("M82 26 L92 8 L76 22 Z", "#e8e0c8")


def dragon(c):
    wings = path("M50 52 L14 20 L22 64 L4 70 L40 80 Z", shade(c, 0.75)) + path("M78 52 L114 20 L106 64 L124 70 L88 80 Z", shade(c, 0.75))
    body = ellipse(64, 78, 26, 30, c) + plain("M52 66 Q64 100 76 66 Q64 110 52 66 Z", shade(c, 1.4), 0.9)
    head = path("M50 40 Q52 18 64 16 Q76 18 78 40 Q72 52 64 52 Q56 52 50 40 Z", c) + horns()
    eyes = '<circle cx="58" cy="34" r="3" fill="#f7d64a"/><circle cx="70" cy="34" r="3" fill="#f7d64a"/>'
    return wings + line("M80 100 Q110 110 112 90", OUTLINE, 10) + line("M80 100 Q110 110 112 90", c, 5) + body + head + eyes


def beast(c, ears="", snout="", tail=""):
    body = ellipse(70, 78, 38, 22, c) + rect(42, 88, 10, 22, c, 4) + rect(88, 88, 10, 22, c, 4)
    head = circle(34, 58, 18, c) + ears + snout + '<circle cx="30" cy="54" r="3" fill="#231c18"/>'
    return tail + body + head


def spider(c):
    legs = "".join(line("M64 70 L%d %d L%d %d" % (x1, y1, x2, y2), OUTLINE, 5) for x1, y1, x2, y2 in
                   ((30, 40, 14, 60), (26, 60, 10, 86), (30, 80, 18, 106), (98, 40, 114, 60), (102, 60, 118, 86), (98, 80, 110, 106)))
    return legs + ellipse(64, 80, 26, 22, c) + circle(64, 52, 14, shade(c, 0.8)) + '<circle cx="58" cy="50" r="3" fill="#e0303a"/><circle cx="70" cy="50" r="3" fill="#e0303a"/>'


def toad(c):
    return (ellipse(64, 80, 44, 28, c) + circle(42, 54, 12, c) + circle(86, 54, 12, c)
            + circle(42, 54, 5, "#231c18") + circle(86, 54, 5, "#231c18") + line("M40 86 Q64 98 88 86", OUTLINE, 4))


def bird(c, beak="#e8a83a"):
    return (ellipse(64, 70, 34, 26, c) + circle(40, 48, 16, c) + path("M22 46 L6 52 L22 56 Z", beak)
            + path("M64 60 Q100 40 112 62 Q92 70 70 78 Z", shade(c, 0.85)) + '<circle cx="38" cy="44" r="3" fill="#231c18"/>'
            + line("M56 96 L52 112 M72 96 L76 112", "#e8a83a", 4))


def ghost():
    return (path("M30 110 L30 50 Q30 16 64 16 Q98 16 98 50 L98 110 L86 98 L76 110 L64 98 L52 110 L42 98 Z", "#e8eef8")
            + ellipse(52, 50, 6, 9, "#231c18") + ellipse(76, 50, 6, 9, "#231c18") + ellipse(64, 76, 8, 6, "#231c18"))


def skeleton():
    return (circle(64, 36, 20, "#efe8d8") + '<circle cx="57" cy="34" r="5" fill="#231c18"/><circle cx="71" cy="34" r="5" fill="#231c18"/>'
            + line("M64 56 L64 92 M44 64 L84 64 M48 72 L80 72 M50 80 L78 80 M64 92 L50 114 M64 92 L78 114 M44 64 L34 94 M84 64 L94 94", "#efe8d8", 6)
            + held_sword("#8d9096"))


def treant():
    return (path("M40 112 L46 60 L82 60 L88 112 L72 100 L64 112 L56 100 Z", "#7a5030") + circle(64, 40, 34, "#4f8a3c")
            + '<circle cx="54" cy="74" r="4" fill="#f7d64a"/><circle cx="74" cy="74" r="4" fill="#f7d64a"/>'
            + line("M44 70 L22 52 M84 70 L106 52", "#7a5030", 8))


def crab(c):
    return crustacean(c, "Crab")


def scarecrow():
    return (rect(60, 50, 8, 66, WOOD, 2) + rect(20, 58, 88, 8, WOOD, 2)
            + path("M40 60 L88 60 L82 96 L46 96 Z", "#6a8ac8") + circle(64, 38, 18, "#e8c878") + hat("#6a5a42")
            + line("M56 36 L60 40 M60 36 L56 40 M68 36 L72 40 M72 36 L68 40", OUTLINE, 3))


def yeti():
    return humanoid("#e8eef8", "#d8e2ee", horns(), "", "#3f86d8", 1.1)


MONSTERS = {
    "Golbin": lambda: humanoid("#7ab04a", "#7a5a33", path("M44 40 L30 30 L46 34 Z M84 40 L98 30 L82 34 Z", "#7ab04a")),
    "GolbinScout": lambda: humanoid("#8ac05a", "#5a7a3a", path("M44 40 L30 30 L46 34 Z M84 40 L98 30 L82 34 Z", "#8ac05a"), held_bow()),
    "GolbinBrute": lambda: humanoid("#5a9a3a", "#6a4a2a", path("M44 40 L30 30 L46 34 Z M84 40 L98 30 L82 34 Z", "#5a9a3a"), rect(96, 40, 12, 60, WOOD, 5), big=1.1),
    "GolbinChief": lambda: humanoid("#6aa04a", "#8a3a3a", crown_on() + path("M44 40 L30 30 L46 34 Z M84 40 L98 30 L82 34 Z", "#6aa04a"), held_sword()),
    "Chicken": lambda: bird("#f4f0e8") + path("M34 32 L40 24 L46 32 Z", "#e0303a"),
    "Cow": lambda: beast("#f4f0e8", path("M24 42 L18 30 L30 40 Z M44 42 L50 30 L38 40 Z", "#e8e0c8"),
                         ellipse(24, 66, 10, 7, "#f0b8b0")) + ellipse(76, 72, 10, 8, "#3d3f48"),
    "Farmer": lambda: humanoid("#e8c09a", "#6a8ac8", hat("#c8a060"), group(rect(-3, -40, 6, 80, WOOD, 2) + line("M-12 -40 L12 -40 M-12 -40 L-12 -30 M0 -40 L0 -30 M12 -40 L12 -30", "#8d9096", 3), "translate(102 68)")),
    "Scarecrow": scarecrow,
    "Zombie": lambda: humanoid("#8ab07a", "#5a5a6a", "", "", "#c8303a"),
    "Skeleton": skeleton,
    "Ghost": ghost,
    "SandCrab": lambda: crab("#e0b070"),
    "Seagull": lambda: bird("#e8eef4", "#f0c040") + path("M64 60 Q100 40 112 62 Q92 70 70 78 Z", "#8d9096"),
    "Pirate": lambda: humanoid("#e8b890", "#3a4a6a", path("M42 30 Q64 12 86 30 Z", "#c8303a"), held_sword()),
    "PirateCaptain": lambda: humanoid("#e0b088", "#2a2a3a", path("M36 30 Q64 0 92 30 Z", "#231c18") + circle(64, 20, 4, "#efe8d8"), held_sword("#efc53c")),
    "BogToad": lambda: toad("#6a8a3a"),
    "ForestSpider": lambda: spider("#5a4a3a"),
    "Treant": treant,
    "Bandit": lambda: humanoid("#d8a880", "#5a4a3a", rect(44, 42, 40, 10, "#3d3f48", 3), held_sword("#8d9096")),
    "BanditArcher": lambda: humanoid("#d8a880", "#4a5a3a", rect(44, 42, 40, 10, "#3d3f48", 3), held_bow()),
    "BanditMage": lambda: humanoid("#d8a880", "#5a3a5a", rect(44, 42, 40, 10, "#3d3f48", 3) + hat("#5a3a5a"), held_staff("#e24a2a")),
    "BanditLeader": lambda: humanoid("#d8a880", "#7a2a2a", rect(44, 42, 40, 10, "#3d3f48", 3) + crown_on("#8d9096"), held_sword()),
    "HillGiant": lambda: humanoid("#c8a070", "#7a5a33", "", rect(96, 36, 14, 66, WOOD, 6), big=1.15),
    "MossGiant": lambda: humanoid("#7a9a5a", "#4a6a3a", path("M44 22 Q64 10 84 22 Q64 30 44 22 Z", "#3f8a3a"), rect(96, 36, 14, 66, "#6a645e", 6), big=1.15),
    "FireGiant": lambda: humanoid("#d8603a", "#5a2a1a", path("M46 22 Q52 4 58 20 Q64 0 70 20 Q76 4 82 22 Z", "#f0a030"), held_sword("#f0a030"), big=1.15),
    "IceWolf": lambda: beast("#d8eef8", path("M24 44 L22 30 L34 40 Z M38 42 L44 28 L46 42 Z", "#d8eef8"), ellipse(18, 62, 8, 6, "#aee8f7"),
                             line("M104 72 Q122 60 118 44", OUTLINE, 10) + line("M104 72 Q122 60 118 44", "#d8eef8", 5)),
    "Yeti": yeti,
    "IceWarrior": lambda: humanoid("#aee8f7", "#6ab0d8", helm("#aee8f7"), held_sword("#aee8f7")),
    "FrostMage": lambda: humanoid("#d8e8f0", "#3f86d8", hat("#3f86d8"), held_staff("#aee8f7")),
    "CastleGuard": lambda: humanoid("#e8c09a", "#8d9096", helm("#8d9096"), group(rect(-3, -50, 6, 90, WOOD, 2) + path("M0 -64 L8 -48 L-8 -48 Z", "#c3ccd6"), "translate(102 70)")),
    "Knight": lambda: humanoid("#c3ccd6", "#c3ccd6", helm("#c3ccd6") + path("M60 14 L68 14 L64 0 Z", "#c8303a"), held_sword()),
    "KingsChampion": lambda: humanoid("#efc53c", "#efc53c", helm("#efc53c") + crown_on("#cf3a30"), held_sword("#efc53c")),
    "Apprentice": lambda: humanoid("#e8c09a", "#6a8ac8", hat("#6a8ac8"), held_staff("#e6eef2")),
    "Warlock": lambda: humanoid("#b8a0c8", "#3a2a4a", hat("#3a2a4a"), held_staff("#9a4ae0"), "#e0303a"),
    "Archmage": lambda: humanoid("#e8c09a", "#7c54c9", hat("#7c54c9") + path("M52 56 Q64 84 76 56 Z", "#efe8d8"), held_staff("#efc53c")),
    "GreenDragon": lambda: dragon("#4f9a3c"),
    "RedDragon": lambda: dragon("#c33b32"),
    "BlackDragon": lambda: dragon("#3d3f48"),
    "ElerineWarrior": lambda: humanoid("#f0dcc0", "#3f8a5a", path("M44 38 L34 22 L48 32 Z M84 38 L94 22 L80 32 Z", "#f0dcc0"), held_sword("#e8cf6a")),
    "ElerineArcher": lambda: humanoid("#f0dcc0", "#5a8a3a", path("M44 38 L34 22 L48 32 Z M84 38 L94 22 L80 32 Z", "#f0dcc0"), held_bow()),
    "ElerineKnight": lambda: humanoid("#e8cf6a", "#e8cf6a", helm("#e8cf6a") + path("M44 38 L34 22 L48 32 Z M84 38 L94 22 L80 32 Z", "#e8cf6a"), held_sword("#e8cf6a")),
    "ElerineMage": lambda: humanoid("#f0dcc0", "#2f6a8a", hat("#2f6a8a"), held_staff("#9be35a")),
}


def monster(name):
    draw = MONSTERS.get(name)
    if draw:
        return draw()
    return humanoid(name_colour(name, 0.4, 0.7), name_colour(name + "x"))


# ---------------------------------------------------------------- combat areas


def scene(sky, ground, features):
    frame = '<rect x="4" y="4" width="120" height="120" rx="12" fill="%s" %s/>' % (sky, STROKE)
    land = plain("M6 84 Q40 74 64 80 Q96 86 122 76 L122 112 Q122 122 112 122 L16 122 Q6 122 6 112 Z", ground)
    return frame + land + features + '<rect x="4" y="4" width="120" height="120" rx="12" fill="none" %s/>' % STROKE


def hut(x, y, c="#9a6a38", roof="#c8a060"):
    return rect(x, y, 24, 20, c, 2) + path("M%d %d L%d %d L%d %d Z" % (x - 4, y, x + 12, y - 16, x + 28, y), roof) + rect(x + 9, y + 8, 6, 12, "#4a3a22", 1)


def pine(x, y, c="#2f6a3a"):
    return path("M%d %d L%d %d L%d %d Z" % (x - 12, y, x, y - 30, x + 12, y), c) + rect(x - 2, y, 4, 8, WOOD, 1)


AREAS = {
    "GolbinVillage": lambda: scene("#9ad0f0", "#6ab04a", hut(24, 70) + hut(70, 66, "#8a5a2b", "#b8904a") + path("M100 88 L104 50 L108 88 Z", WOOD)),
    "Farmlands": lambda: scene("#a8dcf4", "#8ac05a", line("M10 96 L118 92 M10 106 L118 102 M12 116 L116 112", "#c8a060", 4) + hut(80, 64, "#c8403a", "#7a3a2a") + circle(30, 30, 10, "#f7d64a")),
    "Graveyard": lambda: scene("#4a4a6a", "#4a6a3a", path("M30 96 L30 72 Q38 62 46 72 L46 96 Z", "#8d9096") + path("M64 92 L64 64 Q74 54 84 64 L84 92 Z", "#8d9096") + line("M100 96 L100 66 M92 76 L108 76", "#8d9096", 6) + circle(96, 28, 10, "#e8eef8")),
    "SandyShores": lambda: scene("#9ad0f0", "#e8d090", plain("M6 60 L122 60 L122 80 Q64 90 6 80 Z", "#3f86d8") + line("M20 66 Q30 62 40 66 M70 70 Q80 66 90 70", "#e8eef8", 3) + circle(100, 28, 10, "#f7d64a")),
    "WetForest": lambda: scene("#7a9aa8", "#3a6a3a", pine(30, 84) + pine(60, 78, "#3f7a3a") + pine(94, 86) + line("M20 20 L16 32 M50 16 L46 28 M80 22 L76 34 M104 14 L100 26", "#aee8f7", 3)),
    "BanditHideout": lambda: scene("#c89a6a", "#9a7a4a", path("M30 92 L52 56 L74 92 Z", "#6a4a2a") + line("M52 56 L52 92", "#3d2a1a", 3) + path("M84 92 L92 80 L100 92 Z", "#e24a2a") + path("M88 92 L92 84 L96 92 Z", "#f7d64a")),
    "GiantDungeon": lambda: scene("#3a3a44", "#5a5a62", path("M30 100 L30 60 Q64 24 98 60 L98 100 Z", "#231c18") + line("M22 40 L22 100 M106 40 L106 100", "#7b746c", 8) + circle(22, 34, 5, "#f0a030") + circle(106, 34, 5, "#f0a030")),
    "IcyHills": lambda: scene("#c8e8f8", "#eef6fb", path("M6 84 L40 36 L70 84 Z", "#d8eef8") + path("M50 84 L84 28 L122 84 Z", "#aee8f7") + path("M78 38 L84 28 L90 38 Z", "#ffffff")),
    "CastleofKings": lambda: scene("#9ad0f0", "#6ab04a", rect(30, 50, 68, 44, "#c3ccd6", 2) + rect(22, 36, 16, 58, "#aab3bd", 2) + rect(90, 36, 16, 58, "#aab3bd", 2) + path("M56 94 L56 74 Q64 64 72 74 L72 94 Z", "#5a4a3a") + path("M30 36 L30 20 L44 26 L30 30 Z", "#cf3a30")),
    "WizardTower": lambda: scene("#3a3a7a", "#4a6a3a", rect(50, 40, 28, 56, "#8a8f99", 2) + path("M44 42 L64 8 L84 42 Z", "#7c54c9") + rect(58, 56, 12, 12, "#f7d64a", 2) + circle(26, 24, 3, "#ffffff") + circle(100, 30, 3, "#ffffff")),
    "DragonValley": lambda: scene("#e89a6a", "#7a4a3a", path("M6 84 L34 40 L56 84 Z", "#5a3a2a") + path("M72 84 L100 30 L122 84 Z", "#6a4a3a") + path("M100 30 L92 16 L108 16 Z", "#e24a2a") + group(dragon("#c33b32"), "translate(40 20) scale(0.35)")),
    "ElerineBattlegrounds": lambda: scene("#b8e0c8", "#5a9a5a", line("M40 96 L40 40 M90 96 L90 40", "#e8cf6a", 6) + path("M40 40 L64 52 L40 64 Z", "#3f8a5a") + path("M90 40 L114 52 L90 64 Z", "#c33b32") + group(held_sword("#e8cf6a"), "translate(-36 10)")),
}


def area(name):
    draw = AREAS.get(name)
    return draw() if draw else scene(name_colour(name, 0.5, 0.75), name_colour(name + "g", 0.5, 0.4), "")


# ---------------------------------------------------------------- shop entries


def axe(c):
    return group(rect(-5, -48, 10, 100, WOOD, 4) + path("M4 -46 Q40 -54 40 -20 Q24 -26 4 -18 Z", c) + rect(-8, -50, 16, 34, shade(c, 0.7), 3),
                 "translate(60 66) rotate(25)")


def pickaxe(c):
    return group(rect(-5, -40, 10, 96, WOOD, 4) + path("M-50 -30 Q0 -64 50 -30 Q0 -44 -50 -30 Z", c), "translate(64 62) rotate(25)")


def rod(c):
    return (line("M20 112 Q60 60 104 16", OUTLINE, 10) + line("M20 112 Q60 60 104 16", c, 5) + line("M104 16 L104 84", OUTLINE, 2)
            + path("M98 84 Q104 96 110 84", "none") + rect(16, 96, 18, 12, LEATHER, 3) + circle(104, 88, 5, "#e0303a"))


def tinderbox(c):
    return rect(20, 56, 88, 48, c, 6) + rect(20, 50, 88, 12, shade(c, 0.7), 4) + path("M64 48 Q80 30 70 14 Q60 30 52 24 Q48 40 64 48 Z", "#f0a030")


def cooking_fire(c):
    logs_ = group(rect(-40, -6, 80, 12, c, 5), "translate(64 100) rotate(15)") + group(rect(-40, -6, 80, 12, shade(c, 0.8), 5), "translate(64 100) rotate(-15)")
    flame = path("M64 20 Q96 60 82 88 Q78 70 68 66 Q64 84 56 88 Q28 60 64 20 Z", "#e8782a") + path("M64 52 Q78 70 70 86 L58 86 Q50 70 64 52 Z", "#f7d64a")
    return flame + logs_


def furnace(c):
    return (path("M24 110 L28 40 Q64 16 100 40 L104 110 Z", c) + path("M46 110 L46 76 Q64 60 82 76 L82 110 Z", "#231c18")
            + path("M52 110 Q56 90 64 84 Q72 90 76 110 Z", "#e8782a") + rect(56, 8, 16, 20, shade(c, 0.7), 2))


def pot(c):
    return (path("M22 50 L106 50 Q104 108 64 108 Q24 108 22 50 Z", c) + ellipse(64, 50, 42, 10, shade(c, 0.6))
            + line("M22 56 L8 50 M106 56 L120 50", OUTLINE, 6) + line("M50 36 Q56 26 50 16 M76 36 Q82 26 76 16", "#d8dde3", 4))


def hammer(c):
    return group(rect(-5, -30, 10, 84, WOOD, 4) + rect(-30, -52, 60, 26, c, 4) + plain("M-24 -48 L-4 -48 L-4 -42 L-24 -42 Z", shade(c, 1.5), 0.7),
                 "translate(64 64) rotate(-30)")


def plate_icon(c, count):
    return "".join(circle(34 + 30 * i, 64, 18, c) for i in range(count)) + line("M20 98 L108 98", c, 6)


def shop(name, entry_type):
    tier = tier_of(name)
    c = TIERS.get(tier, name_colour(name)) if tier else name_colour(name)
    if name.endswith("Axe"):
        return axe(c)
    if name.endswith("Pickaxe"):
        return pickaxe(c)
    if name.endswith("FishingRod"):
        return rod(c)
    if name.endswith("Tinderbox"):
        return tinderbox(c)
    if name.endswith("CookingFire"):
        return cooking_fire(c)
    if name.endswith("Furnace"):
        return furnace({"Basic": "#9a7a5a", "Steel": "#8d9096", "Rune": "#3cbccf"}.get(tier, c))
    if name.endswith("Pot"):
        return pot({"Basic": "#5a5a62", "Steel": "#c3ccd6", "Rune": "#3cbccf"}.get(tier, c))
    if name.endswith("Hammer"):
        return hammer({"Apprentice": "#8d9096", "Master": "#efc53c"}.get(tier, c))
    if name.startswith("AutoEat"):
        level = name.count("I")
        return (path("M34 20 Q24 40 40 60 L40 110 L48 110 L48 60 Q64 40 54 20 Z", "#c3ccd6")
                + path("M76 20 L76 110 L86 110 L86 66 Q100 50 96 20 Z", "#c3ccd6")
                + "".join(path("M%d 12 l4 9 l9 4 l-9 4 l-4 9 l-4 -9 l-9 -4 l9 -4 Z" % (30 + 30 * i), "#efc53c") for i in range(level - 1)))
    if name.startswith("Artof"):
        colours = {"ArtofControl": "#3f86d8", "ArtofFocus": "#3f9d5c", "ArtofMastery": "#efc53c"}
        col = colours.get(name, c)
        return (path("M24 24 L104 24 L104 108 L24 108 Z", "#8a5a2b") + rect(30, 28, 68, 76, "#f0e0b0", 3)
                + circle(64, 62, 20, col) + line("M42 94 L86 94", OUTLINE, 3))
    if name.endswith("Chop"):
        count = 2 if name.startswith("Double") else 3
        return "".join(group(axe("#8d9096"), "translate(%d 8) scale(0.6)" % (4 + 36 * i)) for i in range(count))
    return circle(64, 64, 40, c)


# ---------------------------------------------------------------- skills and slots


def skill_symbol(skill):
    c = SKILL_COLOURS.get(skill, name_colour(skill))
    symbols = {
        "Attack": lambda: sword("#c3ccd6"),
        "Strength": lambda: path("M28 84 Q20 52 44 44 L56 28 L76 34 L70 52 Q98 52 102 80 Q100 104 64 104 Q32 104 28 84 Z", "#e8b890"),
        "Defence": lambda: shield("#5a6fd1"),
        "Hitpoints": lambda: heart("#e04a5a"),
        "Health": lambda: heart("#e0303a") + line("M64 48 L64 80 M48 64 L80 64", "#ffffff", 8),
        "Ranged": lambda: bow("#9a6a38") + group(arrow("#8d9096"), "translate(64 64) rotate(45)"),
        "Magic": lambda: path("M64 10 l14 36 l38 2 l-30 24 l10 38 l-32 -22 l-32 22 l10 -38 l-30 -24 l38 -2 Z", "#7c54c9"),
        "Prayer": lambda: path("M64 14 L76 50 L112 52 L84 74 L94 110 L64 88 L34 110 L44 74 L16 52 L52 50 Z", "#e8d86a") + circle(64, 64, 10, "#ffffff"),
        "Slayer": lambda: path("M28 40 Q28 14 64 14 Q100 14 100 40 Q100 70 84 78 L84 100 L44 100 L44 78 Q28 70 28 40 Z", "#efe8d8")
        + circle(50, 46, 9, "#231c18") + circle(78, 46, 9, "#231c18"),
        "Woodcutting": lambda: logs(LOG_COLOURS["Oak"]) + group(axe("#c3ccd6"), "translate(20 -8) scale(0.8)"),
        "Fishing": lambda: fish("#3f86d8", "icon"),
        "Mining": lambda: group(ore("#cf7640"), "translate(0 16) scale(0.9)") + group(pickaxe("#c3ccd6"), "translate(24 8) scale(0.7)"),
        "Firemaking": lambda: path("M64 12 Q106 60 88 104 Q80 80 70 76 Q64 100 52 104 Q22 60 64 12 Z", "#e8782a") + path("M64 60 Q82 84 72 104 L56 104 Q46 84 64 60 Z", "#f7d64a"),
        "Smithing": lambda: path("M14 40 L100 40 Q112 40 112 52 L84 56 L84 80 L98 104 L30 104 L44 80 L44 56 Q16 56 14 40 Z", "#6a6a7a"),
        "Cooking": lambda: group(pot("#d8603a"), "translate(8 0) scale(0.85)") + path("M40 118 Q44 102 52 100 Q56 110 64 102 Q72 110 76 100 Q84 102 88 118 Z", "#f0a030"),
        "Farming": lambda: path("M64 112 L64 60", "none") + line("M64 112 L64 56", "#3f8a3a", 8) + path("M64 64 Q30 60 28 24 Q60 28 64 64 Z", "#5aa03a") + path("M64 56 Q96 50 100 16 Q68 22 64 56 Z", "#6ab04a"),
        "Astrology": lambda: circle(64, 64, 40, "#3a4a9a") + path("M64 30 l7 20 l20 1 l-16 12 l6 20 l-17 -12 l-17 12 l6 -20 l-16 -12 l20 -1 Z", "#f7d64a"),
        "Agility": lambda: path("M40 24 Q54 14 64 26 L96 64 L78 64 L84 110 L68 110 L62 76 L50 110 L34 110 L50 60 L30 48 Z", "#3ab0a0"),
        "Crafting": lambda: ring("#2ab05a"),
        "Fletching": lambda: arrows("#8d9096"),
        "Herblore": lambda: path("M50 14 L78 14 L78 44 Q108 58 104 88 Q100 114 64 114 Q28 114 24 88 Q20 58 50 44 Z", "#4ab04a") + rect(46, 8, 36, 12, "#9a6a38", 3),
        "Runecrafting": lambda: rune("Chaos"),
        "Summoning": lambda: circle(64, 64, 44, "#c8a03a") + path("M64 28 L92 84 L36 84 Z", "#f0e0b0"),
        "Thieving": lambda: path("M30 50 Q64 20 98 50 L106 104 Q64 116 22 104 Z", "#4a4a6a") + line("M40 50 Q64 40 88 50", "#efc53c", 6),
        "Inventory": lambda: path("M22 44 L106 44 L98 112 L30 112 Z", "#a87a4a") + path("M40 44 Q40 14 64 14 Q88 14 88 44", "none") + line("M40 44 Q40 14 64 14 Q88 14 88 44", "#7a4e2d", 6) + rect(52, 60, 24, 16, "#efc53c", 3),
        "Shop": lambda: gold_pile(),
        "Rest": lambda: path("M70 16 Q34 24 34 64 Q34 104 74 110 Q40 84 44 60 Q48 32 70 16 Z", "#f7d64a") + path("M80 30 l4 8 l8 4 l-8 4 l-4 8 l-4 -8 l-8 -4 l8 -4 Z", "#efe8ff"),
        "questionmark": lambda: circle(64, 64, 48, "#6a8ac8") + line("M44 48 Q44 24 64 24 Q86 24 86 46 Q86 60 64 66 L64 80", OUTLINE, 16) + line("M44 48 Q44 24 64 24 Q86 24 86 46 Q86 60 64 66 L64 80", "#ffffff", 9) + circle(64, 100, 7, "#ffffff"),
        "HP": lambda: heart("#e04a5a"),
        "Maximum": lambda: path("M20 90 L28 40 L48 64 L64 24 L80 64 L100 40 L108 90 Z", "#efc53c"),
    }
    draw = symbols.get(skill)
    return draw() if draw else circle(64, 64, 40, c)


def heart(c):
    return path("M64 110 Q18 78 16 48 Q16 22 40 20 Q56 20 64 38 Q72 20 88 20 Q112 22 112 48 Q110 78 64 110 Z", c)


def skill_icon(skill):
    return skill_symbol(skill)


SLOT_DRAW = {
    "helmet": helmet, "armor": platebody, "pants": platelegs, "shoes": boots, "gloves": gloves,
    "ring": lambda c: ring(c, c), "necklace": amulet, "cape": lambda c: cape(c, shade(c, 0.8)), "sword": sword,
    "shield": shield, "arrow": arrows,
}
SLOTS = list(SLOT_DRAW)


def slot(name):
    """An empty equipment slot: the kind's silhouette in muted grey on a soft frame."""
    frame = '<rect x="6" y="6" width="116" height="116" rx="14" fill="#3b4252" stroke="#2a303c" stroke-width="4"/>'
    return frame + '<g opacity="0.55">%s</g>' % SLOT_DRAW[name]("#9aa3b0")


# ---------------------------------------------------------------- logo


def logo():
    """The title: a tree over an anvil beside the game's name drawn as letter shapes."""
    emblem = '<g transform="translate(0 0)">%s</g>' % tree("OakTree")
    letters = {
        "A": "M0 80 L20 0 L40 0 L60 80 L44 80 L40 60 L20 60 L16 80 Z M24 44 L36 44 L30 18 Z",
        "S": "M56 0 L12 0 Q0 0 0 14 L0 34 Q0 46 14 46 L40 46 L40 62 L0 62 L0 80 L46 80 Q58 80 58 66 L58 42 Q58 30 44 30 L18 30 L18 18 L56 18 Z",
        "H": "M0 0 L18 0 L18 30 L40 30 L40 0 L58 0 L58 80 L40 80 L40 48 L18 48 L18 80 L0 80 Z",
        "G": "M58 0 L14 0 Q0 0 0 14 L0 66 Q0 80 14 80 L46 80 Q58 80 58 66 L58 36 L30 36 L30 52 L40 52 L40 62 L18 62 L18 18 L58 18 Z",
        "R": "M0 0 L44 0 Q58 0 58 14 L58 34 Q58 46 46 48 L60 80 L40 80 L28 50 L18 50 L18 80 L0 80 Z M18 18 L18 34 L40 34 L40 18 Z",
        "O": "M14 0 L44 0 Q58 0 58 14 L58 66 Q58 80 44 80 L14 80 Q0 80 0 66 L0 14 Q0 0 14 0 Z M18 18 L18 62 L40 62 L40 18 Z",
        "E": "M0 0 L58 0 L58 18 L18 18 L18 31 L48 31 L48 49 L18 49 L18 62 L58 62 L58 80 L0 80 Z",
        "V": "M0 0 L18 0 L30 56 L42 0 L60 0 L40 80 L20 80 Z",
    }
    text = ""
    x = 140
    for ch in "ASHGROVE":
        d = letters[ch]
        text += '<path d="%s" transform="translate(%d 34) scale(0.75)" fill="#231c18" fill-rule="evenodd" stroke="#231c18" stroke-width="10" stroke-linejoin="round"/>' % (d, x)
        text += '<path d="%s" transform="translate(%d 34) scale(0.75)" fill="#efc53c" fill-rule="evenodd"/>' % (d, x)
        x += 44 + 2
    return emblem + text
