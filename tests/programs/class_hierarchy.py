# exit: 3
# also runs under CPython (scripts/run-cpython): no pointer intrinsics
import t

class Shape(Object):
    sides: t.CInt = 0

    @t.CVTable
    def area(self) -> t.CInt:
        return 0

    @t.CVTable
    def name(self) -> t.CInt:
        printf("shape\n")
        return 0

    def describe(self) -> t.CInt:
        printf("a shape with %d sides\n", self.sides)
        return self.sides

class Rect(Shape):
    w: t.CInt = 0
    h: t.CInt = 0

    def __init__(self, w: t.CInt, h: t.CInt):
        self.sides = 4
        self.w = w
        self.h = h

    def area(self) -> t.CInt:
        return self.w * self.h

    def name(self) -> t.CInt:
        printf("rect\n")
        return 1

class Square(Rect):
    def name(self) -> t.CInt:
        printf("square\n")
        return 2

class BigSquare(Square):
    pass

def report(s: Shape | t.CPtr) -> t.CInt:
    s.name()
    printf("area %d\n", s.area())
    return s.describe()

def main() -> t.CInt:
    r = Rect(3, 4)
    q = Square(5, 5)
    b = BigSquare(6, 6)
    report(r)
    report(q)
    report(b)
    return 3
