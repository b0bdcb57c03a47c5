# exit: 0
import t

class Point(Object):
    x: t.CInt
    y: t.CInt64

class Pair(Object):
    a: Point
    b: Point

class Frame(Object):
    inner: Pair
    tag: t.CInt = 3

def main() -> t.CInt:
    pair: Pair = Pair()
    pair.a.x = 5
    pair.b.y = 7000000000
    pair.a.x += 2
    printf("%d %lld %d %lld\n", pair.a.x, pair.a.y, pair.b.x, pair.b.y)
    frame: Frame = Frame()
    frame.inner.b.x = 11
    frame.inner.a.y = -1
    printf("%d %lld %d\n", frame.inner.b.x, frame.inner.a.y, frame.tag)
    held: Pair | t.CPtr = malloc(32)
    held.a.x = 8
    held.b.x = 9
    printf("%d %d\n", held.a.x, held.b.x)
    return 0
