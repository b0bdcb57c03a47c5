# exit: 0
import t


class Shade(CEnum):
    RED: t.CInt8T
    GREEN: t.CInt8T = 5
    BLUE: t.CInt8T


class Pixel(CStruct):
    x: t.CInt
    color: t.CInt8T


def describe(color: t.CInt8T) -> t.CInt:
    if color == Shade.RED:
        printf("red\n")
    elif color == Shade.GREEN:
        printf("green\n")
    else:
        printf("other %d\n", color)
    return 0


def main() -> t.CInt:
    p: Pixel
    p.x = 1
    p.color = Shade.BLUE
    describe(p.color)
    p.color = Shade.GREEN
    describe(p.color)
    describe(Shade.RED)
    if p.color > Shade.RED:
        printf("GREEN=%d BLUE=%d\n", Shade.GREEN, Shade.BLUE)
    return 0
