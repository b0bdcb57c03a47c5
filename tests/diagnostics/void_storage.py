# exit: 1
# void holds nothing: a field (or variable, or array element) of that type is
# reported at its annotation, not emitted as `type {void}` or `alloca void`.
# A parameter of type void is none at all, as C's `f(void)`, whichever
# spelling names it.
import t


def count(n: t.VOID) -> t.CInt:
    return 0


class Cell(Object):
    v: t.CVoid


def main() -> t.CInt:
    return count()
