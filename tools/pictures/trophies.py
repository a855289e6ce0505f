#!/usr/bin/env python3
"""Draws the trophies of the domestic and continental competitions into assets/pictures/Trophies/.

Every nation with a league gets `<nationId>_League.svg`, a crowned plate with a banner, and `<nationId>_Cup.svg`, a
lidded cup with ribbons on its handles; both wear the two colours of the nation's flag. Each continental and
national-team tournament that crowns a winner gets a shape of its own. The same world files always give the same
pictures.
"""

import json
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WORLD = ROOT / "assets" / "world"
FOLDER = ROOT / "assets" / "pictures" / "Trophies"

GOLD, GOLD_DARK, GOLD_LIGHT = "#ffc53d", "#dd9a16", "#fff1c7"
SILVER, SILVER_MID, SILVER_DARK = "#e3e9f3", "#c9d3e3", "#a3b0c7"
BRONZE, BRONZE_DARK = "#d08a52", "#a8683a"
PLINTH, PLINTH_DARK = "#3a4c73", "#2c3b5e"
GEM, GEM_DARK = "#4fd1ff", "#2a9fd0"
CORAL, CORAL_DARK = "#ff5d6c", "#d9485a"
ELITE = "#8e5cf7"
WHITE = "#f4f7fb"

# Two colours from each nation's flag, the first the more telling; by nation id.
NATION_COLOURS = {
    0: ("#f4f7fb", "#ce1124"),  # England
    1: ("#c60b1e", "#ffc400"),  # Spain
    2: ("#ae1c28", "#21468b"),  # Netherlands
    3: ("#046a38", "#da291c"),  # Portugal
    4: ("#111111", "#dd0000"),  # Germany
    5: ("#009246", "#ce2b37"),  # Italy
    6: ("#0055a4", "#ef4135"),  # France
    7: ("#fdda24", "#ef3340"),  # Belgium
    8: ("#e30a17", "#f4f7fb"),  # Türkiye
    9: ("#005eb8", "#f4f7fb"),  # Scotland
    10: ("#c8102e", "#f4f7fb"),  # Austria
    11: ("#da291c", "#f4f7fb"),  # Switzerland
    12: ("#c8102e", "#f4f7fb"),  # Denmark
    13: ("#006aa7", "#fecc02"),  # Sweden
    14: ("#ba0c2f", "#00205b"),  # Norway
    15: ("#f4f7fb", "#dc143c"),  # Poland
    16: ("#11457e", "#d7141a"),  # Czechia
    17: ("#0d5eaf", "#f4f7fb"),  # Greece
    18: ("#0057b7", "#ffd700"),  # Ukraine
    19: ("#ff0000", "#171796"),  # Croatia
    20: ("#c6363c", "#0c4076"),  # Serbia
    21: ("#002b7f", "#fcd116"),  # Romania
    22: ("#ce2939", "#477050"),  # Hungary
    23: ("#169b62", "#ff883e"),  # Ireland
    32: ("#009c3b", "#ffdf00"),  # Brazil
    33: ("#74acdf", "#f4f7fb"),  # Argentina
    34: ("#f4f7fb", "#0038a8"),  # Uruguay
    35: ("#fcd116", "#003893"),  # Colombia
    36: ("#d52b1e", "#0039a6"),  # Chile
    37: ("#ffdd00", "#034ea2"),  # Ecuador
    38: ("#d91023", "#f4f7fb"),  # Peru
    39: ("#0038a8", "#d52b1e"),  # Paraguay
    42: ("#3c3b6e", "#b22234"),  # United States
    43: ("#006847", "#ce1126"),  # Mexico
    44: ("#d80621", "#f4f7fb"),  # Canada
    45: ("#002b7f", "#ce1126"),  # Costa Rica
    50: ("#f4f7fb", "#bc002d"),  # Japan
    51: ("#cd2e3a", "#0047a0"),  # South Korea
    52: ("#006c35", "#f4f7fb"),  # Saudi Arabia
    53: ("#ee1c25", "#ffde00"),  # China
    62: ("#c1272d", "#006233"),  # Morocco
    63: ("#ce1126", "#111111"),  # Egypt
    64: ("#008751", "#f4f7fb"),  # Nigeria
    65: ("#007a4d", "#ffb612"),  # South Africa
    74: ("#012169", "#e4002b"),  # Australia
}


def shade(colour, amount=0.72):
    """Darker by the factor, or lighter toward white for a colour too dark to darken."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if max(r, g, b) < 70:
        r, g, b = (int(c + (255 - c) * 0.25) for c in (r, g, b))
    else:
        r, g, b = (int(c * amount) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def num(x):
    return f"{x:.1f}".rstrip("0").rstrip(".")


def points(pts):
    return " ".join(f"{num(x)},{num(y)}" for x, y in pts)


def path(d, fill):
    return f'<path d="{d}" fill="{fill}"/>'


def line(d, stroke, width):
    return (f'<path d="{d}" fill="none" stroke="{stroke}" stroke-width="{width}" stroke-linecap="round" '
            'stroke-linejoin="round"/>')


def polygon(pts, fill):
    return f'<path d="M{points(pts)}Z" fill="{fill}"/>'


def rect(x, y, w, h, r, fill):
    return f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="{num(r)}" fill="{fill}"/>'


def circle(cx, cy, r, fill):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="{fill}"/>'


def ring(cx, cy, r, stroke, width):
    return (f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="none" stroke="{stroke}" '
            f'stroke-width="{num(width)}"/>')


def star(cx, cy, outer, fill, tips=5, inner_share=0.42, turn=0.0):
    pts = []
    for i in range(tips * 2):
        r = outer if i % 2 == 0 else outer * inner_share
        a = math.pi * i / tips - math.pi / 2 + turn
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts, fill)


def mirrored(pts):
    """The points and then their mirror across the centre line, in reverse, for a symmetric outline."""
    return pts + [(256 - x, y) for x, y in reversed(pts)]


def plinth(first, second=None):
    """The shared base; its plaque wears one colour, or two side by side."""
    parts = [rect(76, 204, 104, 36, 8, PLINTH)]
    if second is None:
        parts.append(rect(104, 216, 48, 11, 3, first))
    else:
        parts.append(path("M107,216H128V227H107A3,3 0 0 1 104,224V219A3,3 0 0 1 107,216Z", first))
        parts.append(path("M128,216H149A3,3 0 0 1 152,219V224A3,3 0 0 1 149,227H128Z", second))
    return parts


def document(parts):
    body = "\n".join("  " + part for part in parts)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n'
            f"{body}\n</svg>\n")


# Domestic trophies


def league(first, second):
    """A round plate on a short stem, a crown above it and a banner in the nation's colours across it."""
    parts = [path("M114,168H142L154,206H102Z", GOLD_DARK)]
    parts += plinth(first, second)
    parts += [
        circle(128, 108, 74, GOLD_DARK),
        circle(128, 108, 66, GOLD),
        ring(128, 108, 50, GOLD_DARK, 4),
        star(128, 94, 22, GOLD_LIGHT),
        # The crown on the rim.
        path("M92,44 86,14 108,30 128,8 148,30 170,14 164,44Z", GOLD),
        rect(90, 38, 76, 12, 4, GOLD_DARK),
        circle(128, 8, 6, GOLD_LIGHT),
        circle(86, 14, 5, GOLD_LIGHT),
        circle(170, 14, 5, GOLD_LIGHT),
        # The banner: its tails fold behind the front, which carries the two colours as stripes.
        polygon([(40, 132), (62, 128), (62, 162), (40, 166), (50, 149)], shade(first)),
        polygon([(216, 132), (194, 128), (194, 162), (216, 166), (206, 149)], shade(second)),
        rect(58, 121, 140, 42, 0, GOLD_DARK),
        rect(58, 124, 140, 18, 0, first),
        rect(58, 142, 140, 18, 0, second),
        polygon([(58, 160), (66, 160), (66, 166)], shade(first, 0.5)),
        polygon([(198, 160), (190, 160), (190, 166)], shade(second, 0.5)),
    ]
    return document(parts)


def cubic(p0, p1, p2, p3, steps=48):
    """Points along a cubic curve, from its start to its end."""
    out = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        out.append(tuple(u**3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t**3 * d
                         for a, b, c, d in zip(p0, p1, p2, p3)))
    return out


# The left side of the domestic cup's bowl, from the rim down to the stem.
BOWL_SIDE = ((86, 58), (82, 104), (96, 134), (128, 142))
BOWL = "M86,58C82,104 96,134 128,142 160,134 174,104 170,58Z"


def bowl_band(top, bottom):
    """The part of the bowl between two heights, as an outline."""
    side = [(x, y) for x, y in cubic(*BOWL_SIDE) if top <= y <= bottom]
    return mirrored(side)


def cup(first, second):
    """A lidded cup with tall ear handles, a band in the nation's colours and its ribbons tied to the handles."""
    parts = [
        line("M92,70C48,36 20,96 60,106 72,110 84,108 96,102", GOLD_DARK, 11),
        line("M164,70C208,36 236,96 196,106 184,110 172,108 160,102", GOLD_DARK, 11),
        # Ribbons hang from the foot of each handle.
        polygon([(56, 104), (66, 104), (60, 168), (53, 160), (46, 166)], first),
        polygon([(66, 104), (76, 106), (78, 172), (71, 164), (64, 170)], second),
        polygon([(200, 104), (190, 104), (196, 168), (203, 160), (210, 166)], first),
        polygon([(190, 104), (180, 106), (178, 172), (185, 164), (192, 170)], second),
        circle(64, 104, 8, shade(first)),
        circle(192, 104, 8, shade(first)),
        path("M116,140H140V158H116Z", GOLD_DARK),
        path("M110,162H146L160,198H96Z", GOLD),
        rect(104, 154, 48, 12, 6, GOLD_DARK),
        rect(88, 194, 80, 10, 4, GOLD_DARK),
        path(BOWL, GOLD),
        line("M98,68C96,90 100,112 112,126", GOLD_LIGHT, 6),
        polygon(bowl_band(79, 109), GOLD_DARK),
        polygon(bowl_band(82, 94), first),
        polygon(bowl_band(94, 106), second),
        # Rim and lid.
        rect(76, 50, 104, 12, 6, GOLD_DARK),
        path("M94,50C94,26 162,26 162,50Z", GOLD),
        circle(128, 24, 9, GOLD_DARK),
    ]
    return document(plinth(first, second) + parts)


# Continental club competitions


def baobab_cup():
    """A wide bowl held up by the branches of a baobab."""
    parts = plinth(GOLD) + [
        path("M100,206C92,176 96,150 112,126H144C160,150 164,176 156,206Z", BRONZE),
        path("M136,206C144,176 142,150 132,126H144C160,150 164,176 156,206Z", BRONZE_DARK),
        line("M116,130C104,116 86,110 66,108M140,130C152,116 170,110 190,108M128,128V100", BRONZE, 13),
        path("M40,58H216C212,94 178,112 128,112 78,112 44,94 40,58Z", GOLD),
        path("M172,58H216C212,94 178,112 128,112 160,104 174,86 172,58Z", GOLD_DARK),
        rect(34, 50, 188, 14, 7, GOLD_DARK),
        circle(128, 30, 22, SILVER),
        polygon([(128 + 10 * math.cos(a), 30 + 10 * math.sin(a)) for a in
                 (math.tau * i / 5 - math.pi / 2 for i in range(5))], PLINTH),
    ]
    return document(parts)


def lantern_cup():
    """A paper lantern in a golden frame, with a tassel."""
    parts = plinth(CORAL) + [
        path("M118,170H138L150,206H106Z", GOLD_DARK),
        line("M128,152V186", GOLD_DARK, 6),
        path("M120,180H136L140,200H116Z", CORAL),
        path("M70,98C70,56 98,40 128,40 158,40 186,56 186,98 186,140 158,156 128,156 98,156 70,140 70,98Z", CORAL),
        path("M148,42C170,50 186,68 186,98 186,128 170,146 148,154 160,138 164,118 164,98 164,78 160,58 148,42Z",
             CORAL_DARK),
        line("M100,44C88,70 88,126 100,152M156,44C168,70 168,126 156,152M128,40V156", GOLD, 5),
        line("M72,98H184", GOLD, 5),
        rect(92, 30, 72, 16, 6, GOLD),
        rect(92, 150, 72, 16, 6, GOLD),
        rect(104, 36, 48, 4, 2, GOLD_DARK),
        line("M112,30C112,12 144,12 144,30", GOLD_DARK, 7),
    ]
    return document(parts)


def north_star_cup():
    """A silver spire topped by a golden star of eight points."""
    parts = plinth(SILVER) + [
        path("M112,206 120,96H136L144,206Z", SILVER),
        path("M128,96H136L144,206H128Z", SILVER_DARK),
        rect(100, 176, 56, 12, 6, SILVER_DARK),
        rect(108, 92, 40, 10, 5, SILVER_DARK),
        star(128, 54, 48, GOLD_DARK, tips=8, inner_share=0.34, turn=math.pi / 8),
        star(128, 54, 42, GOLD, tips=4, inner_share=0.28),
        star(128, 54, 16, GOLD_LIGHT, tips=4, inner_share=0.4),
    ]
    return document(parts)


def condor_cup():
    """A golden bowl carried on the spread wings of a condor."""
    wing = [(96, 96), (72, 70), (52, 60), (24, 58), (38, 70), (20, 74), (38, 84), (24, 92), (46, 98), (38, 108),
            (64, 110), (84, 116)]
    parts = plinth(GOLD) + [
        polygon(wing, SILVER),
        polygon([(256 - x, y) for x, y in wing], SILVER_MID),
        path("M116,138H140V178H116Z", GOLD_DARK),
        path("M102,176H154L164,206H92Z", GOLD),
        path("M82,62H174C174,110 156,140 128,140 100,140 82,110 82,62Z", GOLD),
        path("M148,62H174C174,110 156,140 128,140 148,128 150,100 148,62Z", GOLD_DARK),
        rect(76, 54, 104, 14, 7, GOLD_DARK),
        # The condor's head and collar above the rim.
        '<g transform="translate(128 56) scale(1.5) translate(-128 -56)">',
        path("M118,40C118,26 138,24 142,34L154,40C156,44 152,48 148,46L138,46C134,52 120,52 118,40Z", SILVER_DARK),
        path("M142,34L156,40C158,46 152,50 148,46L140,44Z", GOLD),
        circle(132, 34, 3, PLINTH),
        path("M102,56C102,44 114,42 128,46 142,42 154,44 154,56Z", WHITE),
        "</g>",
    ]
    return document(parts)


# National-team tournaments


def laurel_trophy():
    """A tall silver trophy with long side handles, crowned with laurel."""
    leaves = []
    for side in (-1, 1):
        for i in range(5):
            y = 150 - i * 22
            x = 128 + side * (62 - i * 3)
            leaves.append(f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="7" ry="15" fill="{GOLD}" '
                          f'transform="rotate({-side * 30} {num(x)} {num(y)})"/>')
    parts = plinth(SILVER) + [
        line("M70,170C52,130 56,60 72,28M186,170C204,130 200,60 184,28", GOLD_DARK, 6),
        *leaves,
        line("M104,44C82,54 80,108 104,132M152,44C174,54 176,108 152,132", SILVER_DARK, 9),
        path("M100,24H156C158,96 148,132 128,150 108,132 98,96 100,24Z", SILVER),
        path("M136,24H156C158,96 148,132 128,150 138,130 140,96 136,24Z", SILVER_DARK),
        rect(94, 18, 68, 12, 6, SILVER_DARK),
        path("M120,148H136L146,206H110Z", SILVER_DARK),
        rect(108, 176, 40, 10, 5, SILVER),
    ]
    return document(parts)


def andes_cup():
    """A golden cup standing on three silver peaks capped with snow."""
    parts = plinth(GOLD) + [
        polygon([(40, 206), (90, 120), (140, 206)], SILVER_DARK),
        polygon([(116, 206), (166, 112), (216, 206)], SILVER_DARK),
        polygon([(70, 206), (128, 100), (186, 206)], SILVER),
        polygon([(128, 100), (186, 206), (156, 206)], SILVER_MID),
        polygon([(112, 130), (128, 100), (144, 130), (134, 124), (128, 132), (120, 124)], WHITE),
        path("M120,84H136V104H120Z", GOLD_DARK),
        path("M78,20H178C178,64 156,88 128,88 100,88 78,64 78,20Z", GOLD),
        path("M150,20H178C178,64 156,88 128,88 150,76 152,52 150,20Z", GOLD_DARK),
        rect(72, 14, 112, 12, 6, GOLD_DARK),
        line("M80,30C54,30 54,60 86,62M176,30C202,30 202,60 170,62", GOLD_DARK, 8),
        star(128, 48, 14, GOLD_LIGHT),
    ]
    return document(parts)


def unity_trophy():
    """A golden ring beaded with bronze, holding a silver ball, on a bronze column."""
    beads = [circle(128 + 66 * math.cos(a), 84 + 66 * math.sin(a), 6, BRONZE)
             for a in (math.tau * i / 16 for i in range(16))]
    parts = plinth(BRONZE) + [
        path("M112,150H144L152,206H104Z", BRONZE),
        path("M128,150H144L152,206H128Z", BRONZE_DARK),
        ring(128, 84, 66, GOLD_DARK, 22),
        ring(128, 84, 66, GOLD, 12),
        *beads,
        circle(128, 84, 36, SILVER),
        path("M128,62 146,76 139,98H117L110,76Z", PLINTH),
        line("M128,62V48M146,76 162,70M139,98 148,112M117,98 108,112M110,76 94,70", SILVER_DARK, 4),
    ]
    return document(parts)


def silk_road_trophy():
    """A tall golden ewer with a long spout, banded in silk."""
    parts = plinth(ELITE) + [
        line("M164,70C200,66 200,128 160,134", GOLD_DARK, 10),
        path("M96,100C78,96 52,74 42,50L54,46C66,66 84,80 102,84Z", GOLD_DARK),
        path("M112,34H144V58C170,78 174,120 160,144 152,158 140,164 128,164 116,164 104,158 96,144 "
             "82,120 86,78 112,58Z", GOLD),
        path("M144,58C170,78 174,120 160,144 152,158 140,164 128,164 150,146 156,96 136,60V34H144Z", GOLD_DARK),
        path("M89,104H167C168,112 168,118 166,124H90C88,118 88,112 89,104Z", ELITE),
        circle(110, 114, 3, GOLD_LIGHT), circle(128, 114, 3, GOLD_LIGHT), circle(146, 114, 3, GOLD_LIGHT),
        rect(104, 26, 48, 12, 6, GOLD_DARK),
        circle(128, 18, 8, GOLD),
        path("M112,162H144L156,206H100Z", GOLD_DARK),
    ]
    return document(parts)


def three_seas_trophy():
    """A golden trident rising out of the waves."""
    parts = plinth(GEM) + [
        path("M118,90H138V206H118Z", SILVER),
        path("M128,90H138V206H128Z", SILVER_DARK),
        line("M80,40V70C80,88 100,98 128,98 156,98 176,88 176,70V40M128,34V98", GOLD, 14),
        polygon([(70, 44), (80, 14), (90, 44)], GOLD),
        polygon([(118, 38), (128, 4), (138, 38)], GOLD),
        polygon([(166, 44), (176, 14), (186, 44)], GOLD),
        rect(108, 100, 40, 12, 6, GOLD_DARK),
        path("M56,204C56,176 70,160 88,160 100,160 106,170 106,178 114,162 142,162 150,178 150,170 156,160 168,160 "
             "186,160 200,176 200,204Z", GEM_DARK),
        path("M68,204C68,186 78,176 90,176 100,176 106,184 106,192 116,180 140,180 150,192 150,184 156,176 166,176 "
             "178,176 188,186 188,204Z", GEM),
        line("M72,184C76,176 84,172 92,174M132,176C140,174 146,178 148,184M176,184C172,176 166,172 160,174",
             WHITE, 4),
    ]
    return document(parts)


def coral_trophy():
    """A branching coral that holds up a golden pearl."""
    parts = plinth(CORAL) + [
        line("M128,206V110M128,176C104,160 92,140 90,108M90,140C74,132 66,118 66,98M128,160C152,146 164,124 166,96"
             "M166,128C182,120 190,104 190,86M128,130C120,120 112,108 110,90M90,108 80,82", CORAL, 14),
        line("M128,206V150M166,96 172,72M66,98 58,78", CORAL_DARK, 14),
        circle(128, 70, 30, GOLD),
        path("M128,40A30,30 0 0 1 128,100 20,30 0 0 0 128,40Z", GOLD_DARK),
        circle(118, 60, 8, GOLD_LIGHT),
        path("M104,206H152C150,194 140,188 128,188 116,188 106,194 104,206Z", CORAL_DARK),
    ]
    return document(parts)


CONTINENTAL = {
    "africa_champions": baobab_cup,
    "asia_champions": lantern_cup,
    "north_america_champions": north_star_cup,
    "south_america_champions": condor_cup,
    "europe_nations": laurel_trophy,
    "south_america_nations": andes_cup,
    "africa_nations": unity_trophy,
    "asia_nations": silk_road_trophy,
    "north_america_nations": three_seas_trophy,
    "oceania_nations": coral_trophy,
}


def nations_with_a_league():
    """Ids of the nations whose country file holds a league, in id order."""
    ids = set()
    for file in (WORLD / "countries").glob("*.json"):
        country = json.loads(file.read_text(encoding="utf-8"))
        if any(t.get("format") == "League" for t in country.get("tournaments", [])):
            ids.add(country["nation"])
    return sorted(ids)


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    nations = nations_with_a_league()
    missing = [n for n in nations if n not in NATION_COLOURS]
    if missing:
        raise SystemExit(f"No colours for nations {missing}: add them to NATION_COLOURS.")
    for nation in nations:
        first, second = NATION_COLOURS[nation]
        (FOLDER / f"{nation}_League.svg").write_text(league(first, second), encoding="utf-8")
        (FOLDER / f"{nation}_Cup.svg").write_text(cup(first, second), encoding="utf-8")
    for tournament, draw in CONTINENTAL.items():
        (FOLDER / f"{tournament}.svg").write_text(draw(), encoding="utf-8")
    print(f"{2 * len(nations) + len(CONTINENTAL)} trophies written to {FOLDER.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
