# exit: 0
import t

class Point(Object):
    x: t.CInt
    y: t.CInt

    def sum(self) -> t.CInt:
        return self.x + self.y

class Point3(Point):
    z: t.CInt

    def all(self) -> t.CInt:
        return self.sum() + self.z

@t.CVTable
class Shape(Object):
    tag: t.CInt = 7

    def area(self) -> t.CInt:
        return 0

    def show(self) -> t.CInt:
        printf("tag %d area %d\n", self.tag, self.area())
        return 0

@t.NoVTable
class Square(Shape):
    side: t.CInt = 3

    def area(self) -> t.CInt:
        return self.side * self.side

def tag_of(s: Shape | t.CPtr) -> t.CInt:
    return s.tag

def sum_of(p: Point | t.CPtr) -> t.CInt:
    return p.sum()

def main() -> t.CInt:
    p = Point3(1, 2, 3)
    printf("%d %d %d\n", p.sum(), p.all(), sum_of(p))
    q = Square()
    q.show()
    printf("tag %d\n", tag_of(q))
    printf("%lld %lld\n", Point3.__sizeof__(), Square.__sizeof__())
    return 0
