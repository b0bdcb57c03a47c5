# exit: 0
# also runs under CPython (scripts/run-cpython): no pointer intrinsics
import t

class Point(Object):
    x: t.CInt
    y: t.CInt

class Holder(Object):
    p: Point | t.CPtr

    def take(self, p: Point | t.CPtr) -> t.CInt:
        self.p = p
        return p.x * 100

class Segment(Object):
    a: Point
    b: Point

def shift(p: Point | t.CPtr, d: t.CInt) -> t.CInt:
    p.x = p.x + d
    return p.x + p.y

def main() -> t.CInt:
    q: Point = Point(1, 2)
    s = shift(q, 10)
    printf("positional %d %d %d\n", q.x, q.y, s)
    s = shift(p=q, d=5)
    printf("keyword %d %d\n", q.x, s)
    h = Holder(q)
    h.p.y = 20
    printf("field %d %d\n", q.y, h.p.x)
    r: Point | t.CPtr = q
    r.x = 0
    printf("assigned %d\n", q.x)
    other: Point = Point(4, 5)
    s = h.take(other)
    other.y = 6
    printf("method %d %d\n", s, h.p.y)
    seg: Segment = Segment()
    seg.b.y = 4
    s = shift(seg.b, 3)
    printf("nested %d %d %d\n", seg.b.x, seg.b.y, s)
    return 0
