# exit: 0
# also runs under CPython (scripts/run-cpython): no pointer intrinsics
import t

class Point(Object):
    x: t.CInt
    y: t.CInt = 7
    z: t.CInt64

class Pair(Object):
    a: Point | t.CPtr
    b: Point | t.CPtr

def fill(p: Point | t.CPtr, x: t.CInt) -> t.CInt:
    p.x = x
    p.y = p.y + 1
    p.z = 5000000000
    return p.x + p.y

def main() -> t.CInt:
    p = Point(3)
    printf("ctor %d %d %lld\n", p.x, p.y, p.z)
    s = fill(p, 10)
    printf("filled %d %d %lld sum %d\n", p.x, p.y, p.z, s)
    q: Point = Point()
    printf("defaults %d %d\n", q.x, q.y)
    q.x = 1
    printf("by value %d %d\n", q.x, q.y)
    r = Point(0)
    pair = Pair(p, r)
    pair.a.x = 4
    pair.b.y = 9
    printf("pair %d %d %d %d\n", pair.a.x, pair.a.y, pair.b.x, pair.b.y)
    printf("through %d %d\n", p.x, r.y)
    return 0
