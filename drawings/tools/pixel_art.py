"""The hand-drawn pixel images: the program icon at 16 and 32 pixels and the pointing-hand
cursor. At those sizes a scaled vector smears, so each pixel is placed by hand, in the
16-colour palette of the program's era. Each image is written as an SVG of whole-pixel
rectangles, which renders crisply at any whole device pixel ratio."""

PALETTE = {"K": "#000000", "D": "#808080", "L": "#c0c0c0", "W": "#ffffff"}

SPANNER_16 = [
    "..........KK....",
    ".........KWLK...",
    ".........KWLK...",
    ".........KWLKKK.",
    ".........KWLLLLK",
    "........KWLLDDDK",
    ".......KWDKKKKK.",
    "......KWDK......",
    ".....KWDK.......",
    ".KKKKKWDK.......",
    "KWWWLLDK........",
    "KLLLLDK.........",
    ".KKKLDK.........",
    "...KLDK.........",
    "...KLDK.........",
    "....KK..........",
]

SPANNER_32 = [
    "................................",
    "......................KKKKKK....",
    "....................KKWWWLLKK...",
    "....................KWWLLDK.....",
    "...................KWWLDKK......",
    "...................KWLDK........",
    "...................KWLDK.....KK.",
    "...................KWLDK....KLK.",
    "...................KWLLLKKKKWLK.",
    "...................KWLLLWWWWLDK.",
    "..................KWWLLLLLLDDK..",
    ".................KWWLDDDDDDDKK..",
    "................KWWLDDKKKKKK....",
    "...............KWWLDDK..........",
    "..............KWWLDDK...........",
    ".............KWWLDDK............",
    "............KWWLDDK.............",
    "...........KWWLDDK..............",
    "....KKKKK.KWWLDDK...............",
    "...KWWWWLKWWLDDK................",
    "..KWWLLLLWWLDDK.................",
    ".KWWLLLLLLLDDK..................",
    "KWWDDDDDLLLDK...................",
    "KLDDKKKKWLLLDK..................",
    "KLKK....KWLLDK..................",
    "KK......KWLLDK..................",
    "........KWLLDK..................",
    ".......KWWLDDK..................",
    ".....KKWWLDDK...................",
    "...KKWWWLDDK....................",
    "...KLLDDDDK.....................",
    "....KKKKKK......................",
]

# The hot spot is the top of the fingertip, at 12,1.
POINTING_HAND = [
    "................................",
    "...........KKK..................",
    "..........KWWWK.................",
    "..........KWWWK.................",
    "..........KWWWK.................",
    "..........KWWWK.................",
    "..........KWWWK.................",
    "..........KWWWK.................",
    "..........KWWWK.................",
    "..........KWWWKKKK..............",
    "..........KWWWKWWWKKKK..........",
    "..........KWWWKWWWKWWWK.........",
    "..........KWWWKWWWKWWWKKK.......",
    "..........KWWWKWWWKWWWKWWK......",
    "......KK..KWWWKWWWKWWWKWWK......",
    ".....KWWK.KWWWKWWWKWWWKWWK......",
    "....KWWWWKKWWWWWWWWWWWKWWK......",
    "....KWWWWWKWWWWWWWWWWWWWWK......",
    ".....KWWWWWWWWWWWWWWWWWWWK......",
    "......KWWWWWWWWWWWWWWWWWWK......",
    ".......KWWWWWWWWWWWWWWWWWK......",
    "........KWWWWWWWWWWWWWWWWK......",
    "........KWWWWWWWWWWWWWWWWK......",
    ".........KWWWWWWWWWWWWWWK.......",
    "..........KWWWWWWWWWWWWK........",
    "...........KWWWWWWWWWWWK........",
    "...........KWWWWWWWWWWWK........",
    "...........KKKKKKKKKKKKK........",
    "................................",
    "................................",
    "................................",
    "................................",
]


def write_svg(rows, file_name):
    size = len(rows)
    rects = []
    for y, row in enumerate(rows):
        x = 0
        while x < size:
            colour = row[x]
            end = x
            while end < size and row[end] == colour:
                end += 1
            if colour != ".":
                rects.append(f'<rect x="{x}" y="{y}" width="{end - x}" height="1"'
                             f' fill="{PALETTE[colour]}"/>')
            x = end
    with open(file_name, "w", encoding="utf-8") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"'
                  f' width="{size}" height="{size}" viewBox="0 0 {size} {size}"'
                  f' shape-rendering="crispEdges">\n')
        out.write("\n".join(rects) + "\n</svg>\n")
