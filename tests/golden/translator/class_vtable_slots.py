# kestavo-ir: --identity 0123456789abcdef
import t

class Shape(Object):
    sides: t.CInt

    @t.CVTable
    def area(self) -> t.CDouble:
        return 0.0

    @t.CVTable
    def draw(self):
        printf("shape\n")

    @t.CVTable
    def __init__(self):
        self.sides = 0

class Circle(Shape):
    r: t.CDouble

    def area(self) -> t.CDouble:
        return self.r * self.r * 3.0

    @t.NoVTable
    def draw(self):
        printf("circle\n")

    def scale(self, k: t.CDouble) -> t.CDouble:
        return self.r * k

    @t.CVTable
    def __new__(self, mem: t.CPtr):
        return mem

class Ring(Circle):
    pass

class Plain(Object):
    v: t.CInt

    def get(self) -> t.CInt:
        return self.v
