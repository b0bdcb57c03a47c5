# exit: 0
# A method's first parameter is its receiver under whatever name it has, as
# in Python: `me.sides` reads the object's field (the name was unknown, and
# the whole expression was dropped with a warning, giving 0).
import t


class Shape(Object):
    sides: t.CInt = 0

    def area(me, k: t.CInt) -> t.CInt:
        return me.sides * k

    def grow(this, by: t.CInt):
        this.sides = this.sides + by


def main() -> t.CInt:
    s: Shape = Shape()
    s.sides = 4
    printf("area %d\n", s.area(3))
    s.grow(2)
    printf("sides %d\n", s.sides)
    return 0
