# kestavo-ir: --identity 0123456789abcdef
import t

class Shape(Object):
    n: t.CInt

    def describe(self) -> t.CInt:
        return self.n

    @t.CVTable
    def kind(self) -> t.CInt:
        return 0

class Round(Shape):
    r: t.CDouble

    def area(self) -> t.CDouble:
        return self.r

    def grow(self, by: t.CDouble, times: t.CInt64) -> t.CDouble:
        return self.r * by

class Circle(Round):
    def __init__(self, a: t.CInt, b: t.CDouble):
        self.n = a
        self.r = b

    def area(self) -> t.CDouble:
        return self.r * self.r

def main() -> t.CInt:
    k = Circle(3)
    d: t.CDouble = k.area()
    k.grow(2, times=4)
    k.grow(times=5)
    return k.describe()
