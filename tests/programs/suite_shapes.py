# exit: 0
import t

@t.CVTable
class Shape(Object):
    id: t.CInt

    def area(self) -> t.CDouble:
        return 0.0

    def name(self) -> t.CInt:
        printf("shape")
        return 0

    def report(self) -> t.CDouble:
        printf("#%d ", self.id)
        self.name()
        a: t.CDouble = self.area()
        printf(": area %.2f\n", a)
        return a

class Rect(Shape):
    w: t.CDouble
    h: t.CDouble

    def __init__(self, id: t.CInt, w: t.CDouble, h: t.CDouble):
        self.id = id
        self.w = w
        self.h = h

    def area(self) -> t.CDouble:
        return self.w * self.h

    def name(self) -> t.CInt:
        printf("rect %.1fx%.1f", self.w, self.h)
        return 1

class Square(Rect):
    def __init__(self, id: t.CInt, side: t.CDouble):
        self.id = id
        self.w = side
        self.h = side

    def name(self) -> t.CInt:
        printf("square %.1f", self.w)
        return 2

class Circle(Shape):
    r: t.CDouble

    def area(self) -> t.CDouble:
        return 3.0 * self.r * self.r

    def name(self) -> t.CInt:
        printf("circle r=%.1f", self.r)
        return 3

def total(shapes: t.CArray[Shape | t.CPtr, 4], n: t.CInt) -> t.CDouble:
    sum: t.CDouble = 0.0
    for i in range(0, n):
        sum = sum + shapes[i].report()
    return sum

def main() -> t.CInt:
    r = Rect(1, 2.0, 3.0)
    s = Square(2, 1.5)
    c = Circle(3, 2.0)
    plain = Shape(4)
    shapes: t.CArray[Shape | t.CPtr, 4]
    shapes[0] = r
    shapes[1] = s
    shapes[2] = c
    shapes[3] = plain
    printf("total %.2f\n", total(shapes, 4))
    return 0
