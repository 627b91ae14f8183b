"""Limbs, clothes and tools that several eras share. A held thing points along x with the grip at its origin."""
from .palette import DARK_WOOD, GOLD, INK, IRON, LEATHER, LINEN, ROPE, SIDE, STEEL, WOOD, shade
from .piece import Piece
from .shapes import above, around, bar, below, blob, box, mirrored, oval, poly, ring, upright

# Torsos stand on the hip: shoulders at y 36, chin at 44.
TUNIC = blob("-13,47 -22,34 -24,12 -25,-5! 0,-8 25,-5! 24,14 22,34 13,47")
BARREL = blob("-14,48 -28,36 -31,14 -25,-4 0,-9 26,-4 32,14 28,36 14,48")
ROBE = blob("-13,47 -21,33 -24,10 -30,-13! 0,-16 29,-13! 23,12 21,33 13,47")


def fist(piece, colour, x=0, y=0):
    return piece.solid(oval(x, y, 8.2, 7.8), colour, shine=False)


def arm(colour, sleeve=None, cuff=None, width=13, length=24):
    piece = Piece().solid(bar(width + 1, f"0,0 {length - 2},0", width - 1), colour, shine=False)
    if sleeve:
        piece.solid(
            blob(f"-8,0 -2,{width / 2 + 2} 10,{width / 2 + 2}! 10,{-width / 2 - 2}! -2,{-width / 2 - 2}"), sleeve
        )
    return piece.band(upright(12, 17), cuff) if cuff else piece


def leg(colour, shoe=None, top=-16, width=14):
    """A leg hanging 28 from the hip. A shoe reaches up to `top`; without one the foot is bare."""
    half = width / 2
    foot = blob(f"{-half},-16 {-half - 0.5},-26! 15,-26! 14,-20 {half - 1},-16")
    piece = Piece().solid((bar(width, "0,2 0,-19") | foot) & above(-26), colour, shine=False)
    return piece.band(below(top), shoe) if shoe else piece.line("8,-23 8,-26; 12,-23.5 12,-26", 1.4)


def belt(torso, colour=LEATHER, buckle=GOLD, y=8):
    torso.band(bar(7, f"-36,{y + 2} 2,{y - 1} 36,{y + 2}"), colour)
    return torso.solid(box(2, y - 5, 12, y + 4, 2), buckle) if buckle else torso


def arrow(tip=STEEL, length=62):
    """Its nock is the origin."""
    return (
        Piece()
        .solid(bar(2.4, f"0,0 {length - 8},0"), ROPE, shaded=False)
        .solid(mirrored(poly("-1,0 -3,5.5 8,5.5 14,0")), SIDE, shine=False)
        .solid(mirrored(poly(f"{length - 12},0 {length - 14},5.5 {length},0")), tip, shine=False)
    )


def quiver(colour=LEATHER):
    piece = Piece()
    for x, y in ((-56, 42), (-49, 50)):
        piece.solid(bar(2.5, f"-30,18 {x},{y}"), ROPE, shaded=False).solid(oval(x, y, 4, 8, 40), LINEN)
    return piece.solid(bar(17, "-16,2 -39,29"), colour).band(bar(5, "-50,14 -24,36"), SIDE)


def wheel(radius, spokes, colour=WOOD, tyre=IRON, hub=GOLD):
    """Unshaded, so that the light does not turn with it."""
    piece = Piece().solid(oval(0, 0, radius - 2), shade(shade(DARK_WOOD)), shaded=False)
    piece.solid(around(bar(4.5, f"0,0 {radius - 5},0"), spokes), colour, shaded=False)
    piece.solid(ring(0, 0, radius - 4.5, 9), colour, shaded=False).paint(ring(0, 0, radius, 7), tyre)
    return piece.solid(oval(0, 0, radius * 0.24), hub, shaded=False).flat(oval(0, 0, 2.2), INK)
