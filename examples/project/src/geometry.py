# Shapes with a virtual area(): each object answers with its own.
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


class Triangle(Shape):
    base: t.CInt = 0
    height: t.CInt = 0

    def __init__(self, base: t.CInt, height: t.CInt):
        self.sides = 3
        self.base = base
        self.height = height

    def area(self) -> t.CInt:
        return self.base * self.height / 2
