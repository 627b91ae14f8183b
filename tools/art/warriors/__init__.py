"""Draws and animates the 36 warriors. Run from the repository's root; needs Shapely (python3-shapely).

    python3 -m tools.art.warriors [skin ...]        pieces, cards, rigs and the skin lists, into assets/

shapes, palette and piece are the drawing kit; rig and clip hold bones and motion; faces, gear and effects are
shared drawings; infantry and machines are the body plans; eras/ has one module for each skin.
Everything is in canvas units with y up, facing right, and angles in degrees counter-clockwise.
"""
