"""The colours that all eras share, and the one shade and one highlight of each."""

INK = "#2B1D16"
WHITE = "#FFFFFF"

# These four show whose side a warrior is on; ENEMY_COLOURS swaps them.
SIDE = "#2F7FE0"
SIDE_DARK = "#2456A8"
SIDE_PALE = "#8CC4FA"
ENERGY = "#4FE6FF"

FAIR = "#FFCFA3"
TAN = "#F2B27E"
BROWN = "#C98553"
DEEP = "#A96C44"
MOUTH = "#7A2430"
TONGUE = "#F2788A"

BLACK = "#45404F"
CHESTNUT = "#74462A"
GINGER = "#E07B2A"
BLOND = "#F5CE62"
LINEN = "#F7EFDC"
BONE = "#FBEBC8"
WOOD = "#B97A3F"
DARK_WOOD = "#855230"
LEATHER = "#96592F"
ROPE = "#E3C184"
STRAW = "#F6CF65"
STONE = "#A3A7AD"
STEEL = "#CBD6E2"
IRON = "#8793A6"
GUNMETAL = "#5A6274"
GOLD = "#FFC53D"
BRONZE = "#E8AC34"
OLIVE = "#7F8F4E"
KHAKI = "#C9B47C"
LEAF = "#6DB544"
PLASTIC = "#EEF2F8"
GLASS = "#BFEFF5"
NIGHT = "#2C2F4A"
FLAME = "#FF9A2E"
SPARK = "#FFE666"
SMOKE = "#E9E4DE"


def _channels(colour):
    return [int(colour[i : i + 2], 16) for i in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(channel):02X}" for channel in channels)


def shade(colour):
    return _colour(channel * factor for channel, factor in zip(_channels(colour), (0.80, 0.75, 0.80)))


def light(colour):
    return _colour(a + (b - a) * 0.42 for a, b in zip(_channels(colour), (255, 255, 248)))


ENEMY_COLOURS = {
    tone(ally): tone(enemy)
    for ally, enemy in ((SIDE, "#E0452F"), (SIDE_DARK, "#A32C26"), (SIDE_PALE, "#FBA58C"), (ENERGY, "#FF7A59"))
    for tone in (str, shade, light)
}
