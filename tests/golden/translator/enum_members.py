import t


class Color(CEnum):
    RED: t.CInt8T
    GREEN: t.CInt8T = 5
    BLUE: t.CInt8T


class Level(CEnum):
    NEG: t.CInt = -3
    X: t.CInt = 1 + 1
    NEXT: t.CInt
    WIDE: t.CInt64T


def main() -> t.CInt:
    a: t.CInt8T = Color.BLUE
    b: t.CInt64 = Level.NEG
    c: t.CInt64 = Level.NEXT
    return Color.GREEN
