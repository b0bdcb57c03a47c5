# exit: 1
# A class held by value has no truth value: `if g:` is reported at the
# condition instead of comparing the whole struct with 0 (`not g` gives no
# value either).
import t


class Grid(Object):
    w: t.CInt
    h: t.CInt


def main() -> t.CInt:
    g: Grid = Grid(1, 2)
    if g:
        return 1
    return 0
