#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the four display fonts of the program from installed TrueType fonts.

Each font keeps its source's outlines, hinting and layout tables for the characters the program
can show (KEPT_RANGES), and is renamed to its face name. Seven ASCII characters and
code 127 are pointed at symbol glyphs, so that an expression line written in plain ASCII reads as
mathematics: tilde as pi, grave accent as Euler's e, the braces as the exponents two and three,
backslash as the degree sign, apostrophe and double quote as the minute and second marks, and
code 127 (the implicit multiplication) as a middle dot.

Usage: make_fonts.py OUTPUT_DIR FACE=OUTPUT_NAME:SOURCE[:ITALIC_SOURCE][:optional] ...
"""

import copy
import sys

from fontTools import subset
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import ttProgram

# (character, symbol code point) in the order of the glyph keys.
SYMBOLS = [
    ("~", 0x03C0),  # pi
    ("`", None),  # Euler's e: an italic e, see euler_glyph
    ("{", 0x00B2),  # superscript two
    ("}", 0x00B3),  # superscript three
    ("\\", 0x00B0),  # degree sign
    ("'", 0x2032),  # prime
    ('"', 0x2033),  # double prime
    ("\x7f", 0x00B7),  # middle dot
]

# The characters kept, as ranges of code points: Latin (the calculator's own Latin-1 and the
# letters of the translations), Greek, and the punctuation, sub- and superscripts, letterlike
# symbols, arrows, mathematical operators, technical symbols, box drawing and geometric shapes
# that captions use. A character beyond them is drawn from a system font, as one missing from
# the source is. Cutting the rest (Cyrillic, Armenian, Arabic, ...) leaves about a third of the
# bytes that the font database and the text stack read through.
KEPT_RANGES = [
    (0x0020, 0x007F),  # Basic Latin, code 127 with it
    (0x00A0, 0x024F),  # Latin-1 Supplement, Latin Extended-A and -B
    (0x0370, 0x03FF),  # Greek and Coptic
    (0x2000, 0x209F),  # General Punctuation, Superscripts and Subscripts
    (0x20A0, 0x20CF),  # Currency Symbols
    (0x2100, 0x23FF),  # Letterlike Symbols, Number Forms, Arrows, Mathematical Operators,
    #                    Miscellaneous Technical
    (0x2500, 0x25FF),  # Box Drawing, Block Elements, Geometric Shapes
    (0xFFFD, 0xFFFD),  # the replacement character
]

# Name records rewritten for the new face; the typographic and variation names are dropped so
# that every system reads the face name from record 1.
DROPPED_NAMES = {1, 2, 3, 4, 6, 16, 17, 18, 21, 22, 25}

EULER_GLYPH = "uni0060.euler"


def rename(font, face):
    table = font["name"]
    table.names = [n for n in table.names if n.nameID not in DROPPED_NAMES]
    postscript = face.replace(" ", "")
    records = {
        1: face,
        2: "Regular",
        3: "Pentrovane: " + face,
        4: face,
        6: postscript,
    }
    for name_id, text in records.items():
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)
    # One regular style per face: the thick face is bold by its outlines, not by its style.
    os2 = font["OS/2"]
    os2.usWeightClass = 400
    os2.fsSelection = (os2.fsSelection & ~0b1100001) | 0b1000000
    font["head"].macStyle = 0


def euler_glyph(font, italic_path):
    """The glyph name of Euler's e: the e of the italic sibling font, or the font's own e."""
    if italic_path is None:
        return font.getBestCmap().get(ord("e"))
    italic = TTFont(italic_path)
    source_name = italic.getBestCmap()[ord("e")]
    glyph = copy.deepcopy(italic["glyf"][source_name])
    glyph.expand(italic["glyf"])
    if glyph.isComposite():
        return font.getBestCmap().get(ord("e"))
    # The hinting program belongs to the other font's control values; the outline stands alone.
    glyph.program = ttProgram.Program()
    glyph.program.fromBytecode(b"")
    scale = font["head"].unitsPerEm / italic["head"].unitsPerEm
    if scale != 1:
        raise SystemExit("italic source has another em size: " + italic_path)
    font["glyf"][EULER_GLYPH] = glyph
    font["hmtx"].metrics[EULER_GLYPH] = italic["hmtx"].metrics[source_name]
    return EULER_GLYPH


def remap(font, italic_path, optional):
    best = font.getBestCmap()
    targets = {}
    for char, code in SYMBOLS:
        glyph = euler_glyph(font, italic_path) if code is None else best.get(code)
        if glyph is None:
            if optional:
                continue
            raise SystemExit("symbol U+%04X missing from the source font" % code)
        targets[ord(char)] = glyph
    for table in font["cmap"].tables:
        if table.isUnicode() or (table.platformID == 1 and table.platEncID == 0):
            for code, glyph in targets.items():
                table.cmap[code] = glyph


def cut(font):
    """Keeps the glyphs of KEPT_RANGES (and those they are built from), with every table that
    draws them as before: hinting, layout features, the legacy kerning, all name records."""
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.layout_features = ["*"]
    options.legacy_kern = True
    options.notdef_outline = True
    options.glyph_names = True
    options.recalc_timestamp = False
    # FontForge's own timestamps, which nothing reads.
    options.drop_tables += ["FFTM"]
    cut_down = subset.Subsetter(options)
    codes = [c for low, high in KEPT_RANGES for c in range(low, high + 1)]
    cut_down.populate(unicodes=codes)
    cut_down.subset(font)


def make(output_dir, entry):
    face, rest = entry.split("=", 1)
    parts = rest.split(":")
    output_name, source = parts[0], parts[1]
    optional = "optional" in parts[2:]
    italic = next((p for p in parts[2:] if p != "optional" and p), None)
    font = TTFont(source)
    font.recalcTimestamp = False
    remap(font, italic, optional)
    cut(font)
    rename(font, face)
    font.save(output_dir + "/" + output_name)


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    for entry in argv[2:]:
        make(argv[1], entry)


if __name__ == "__main__":
    main(sys.argv)
