"""Writes every vector drawing and icon of drawings/ from the scripts beside this one.
Run with python3 from anywhere; it needs nothing beyond the standard library."""

import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import line_drawings  # noqa: E402
import pixel_art  # noqa: E402
import vector_icons  # noqa: E402

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def out(name):
    return os.path.join(HERE, name)


line_drawings.dimensions(out("dimensions.svg"))
line_drawings.stack_t(out("stackT.svg"))
line_drawings.stack_p(out("stackP.svg"))
line_drawings.stack_gp(out("stackGP.svg"))
line_drawings.load_diagram(out("loadDiagram.svg"))
line_drawings.edge_group12(out("edgeGroup12.svg"))
line_drawings.edge_group3(out("edgeGroup3.svg"))
vector_icons.tip_icon(out("tip.svg"))
vector_icons.program_icon(out("icons/korvanta.svg"))
pixel_art.write_svg(pixel_art.SPANNER_16, out("icons/korvanta-16.svg"))
pixel_art.write_svg(pixel_art.SPANNER_32, out("icons/korvanta-32.svg"))
pixel_art.write_svg(pixel_art.POINTING_HAND, out("cursors/pointing-hand.svg"))
