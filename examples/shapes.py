# Classes are flat C structs; methods marked t.CVTable dispatch through a
# virtual table, so report() calls each object's own area().
import t


class Shape(Object):
    sides: t.CInt = 0

    @t.CVTable
    def area(self) -> t.CInt:
        return 0


class Rect(Shape):
    w: t.CInt = 0
    h: t.CInt = 0

    def __init__(self, w: t.CInt, h: t.CInt):
        self.sides = 4
        self.w = w
        self.h = h

    def area(self) -> t.CInt:
        return self.w * self.h


class Square(Rect):
    def __init__(self, side: t.CInt):
        self.sides = 4
        self.w = side
        self.h = side


def report(s: Shape | t.CPtr) -> t.CInt:
    a: t.CInt = s.area()
    printf("%d sides, area %d\n", s.sides, a)
    return a


def main() -> t.CInt:
    r = Rect(3, 4)
    q = Square(5)
    total: t.CInt = report(r)
    total += report(q)
    printf("total %d\n", total)
    return 0
