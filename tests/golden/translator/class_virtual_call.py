# kestavo-ir: --identity 0123456789abcdef
import t

class Shape(Object):
    r: t.CDouble

    @t.CVTable
    def area(self) -> t.CDouble:
        return 0.0

    @t.CVTable
    def draw(self) -> t.CInt:
        return 0

class Circle(Shape):
    def area(self) -> t.CDouble:
        return self.r * self.r

def measure(k: Circle | t.CPtr) -> t.CDouble:
    return k.area()
