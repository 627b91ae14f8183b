"""Heads, drawn around their centre and turned a little to the right.

A head is drawn once for each mood: "calm", "blink" and "shout". The eyes lie between y -7 and 10, so a hat starts at 14.
"""
from .palette import BLACK, DEEP, INK, MOUTH, TONGUE, WHITE, shade
from .piece import Piece
from .shapes import above, bar, blob, box, moved, oval, poly

SKULL = blob("0,30 24,23 34,2 30,-19 8,-29 -18,-24 -32,-4 -25,21")
SHORT_HAIR = blob("-33,2! -29,24 -4,34 22,29 33,16! -12,19! -19,0! -24,5!")
HANDLEBAR = blob("14,-9! 3,-9 -6,-11 -12,-6! -9,-16 2,-18 14,-14! 25,-17 35,-15 39,-6! 32,-10 24,-9")
WALRUS = blob("14,-8 1,-10 -6,-22! 5,-20 14,-17! 23,-20 33,-21! 27,-10")
BROWS = {
    "stern": ("-5,14 9,10", "19,10 30,14"),
    "keen": ("-5,12 1,15 9,14", "19,11 30,13"),
    "kind": ("-5,12 1,15 8,15", "19,15 25,15 30,12"),
    "fierce": ("-5,15 10,7", "18,7 31,15"),
}


def eyes(head, mood, brows="stern", colour=INK, lids=None, weight=4.2):
    for x, rx in ((2, 7.2), (23.5, 6.2)):
        if mood == "blink":
            head.line(f"{x - rx + 1},1 {x},-2 {x + rx - 1},1", 2.8)
            continue
        white = oval(x, 1.5, rx, 8.2)
        head.flat(white.buffer(1.7), INK).flat(white, WHITE)
        pupil = 3.2 if mood == "shout" else 4.0
        head.flat(oval(x + 2.2, 1, pupil, pupil * 1.2), INK).flat(oval(x + 3.4, 3, 1.4), WHITE)
        if lids and mood == "calm":
            head.flat(white & above(3.5), shade(lids)).flat(white & box(-50, 2.6, 50, 4.4), INK)
    if brows:
        for stroke in BROWS["fierce" if mood == "shout" else brows]:
            head.flat(moved(bar(weight, stroke), 0, -1.5), colour)
    return head


def mouth(head, mood, style="smile"):
    if mood == "shout":
        gape = blob("1,-14! 13,-13 24,-14! 21,-22 12,-26 4,-22")
        head.flat(gape.buffer(1.8), INK).flat(gape, MOUTH).flat(gape & oval(11, -26, 8, 5), TONGUE)
        return head.flat(gape & above(-16.5), WHITE)
    if style == "grin":
        teeth = blob("0,-13! 12,-15 24,-14! 19,-21 8,-21.5")
        return head.flat(teeth.buffer(1.8), INK).flat(teeth, WHITE)
    if style == "buck":
        tooth = box(9, -24, 17, -18, 1)
        head.flat(tooth.buffer(1.5), INK).flat(tooth, WHITE)
    if style == "tusks":
        for tusk in (poly("2,-20 5,-12 9,-19"), poly("18,-19 22,-12 24,-20")):
            head.flat(tusk.buffer(1.5), INK).flat(tusk, WHITE)
    return head.line(
        {
            "smile": "3,-15 11,-19.5 21,-17",
            "buck": "2,-14 11,-18 22,-16",
            "smirk": "4,-16 12,-19 20,-19",
            "frown": "5,-20 13,-17.5 20,-20",
            "tusks": "1,-21 13,-19 25,-21",
        }[style],
        2.5,
    )


def face(
    mood,
    skin,
    brows="stern",
    lips="smile",
    hair=INK,
    beard=None,
    moustache=None,
    nose=5,
    behind=None,
    stubble=False,
    sleepy=False,
    paint=None,
    ear=True,
    weight=4.2,
):
    """A bare head. `beard` and `moustache` are shapes in the hair's colour; `behind` is a piece to draw it over."""
    head = behind or Piece()
    head.solid(SKULL, skin, shine=False)
    if stubble:
        head.paint(blob("-20,-6 -6,-12 12,-9 36,-10 30,-34 -20,-34"), shade(skin))
    if paint:
        head.paint(*paint)
    elif not stubble and skin != DEEP:
        head.flat(oval(-8, -12, 6, 3.8), TONGUE, 0.45)
    if beard:
        head.solid(beard, hair, shine=False)
    if ear:
        head.solid(oval(-27, -5, 6, 7.5), skin, shine=False).line("-28,-2 -25.5,-5 -27,-8", 1.6, shade(shade(skin)))
    eyes(head, mood, brows, INK if hair == BLACK else shade(shade(hair)), skin if sleepy else None, weight)
    if lips or mood == "shout":
        mouth(head, mood, lips)
    if moustache:
        head.solid(moustache, hair, shine=False)
    tip = oval(14.5, -7, nose * 1.12, nose * 0.88)
    return (
        head.flat(moved(tip, 0.4, -1.1).buffer(0.9), INK).flat(tip, shade(skin)).flat(tip & moved(tip, 0.5, 1.6), skin)
    )
