# exit: 1
# A class held by value returned from a function declared `-> int` has no
# conversion to the declared type: reported at the return, not emitted as a
# `ret` of a struct from an i32 function.
import t


class Grid(Object):
    w: t.CInt
    h: t.CInt


def make() -> int:
    g: Grid = Grid(1, 2)
    return g


def main() -> t.CInt:
    return make()
