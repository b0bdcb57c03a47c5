# exit: 0
import t

class Node(Object):
    val: t.CInt
    next: Node | t.CPtr

class Point(Object):
    x: t.CInt
    y: t.CInt

class Path(Object):
    last: Point
    head: Node | t.CPtr

def main() -> t.CInt:
    path = Path()
    prev: Node | t.CPtr = None
    total: t.CInt = 0
    for i in range(0, 3):
        n = Node(i, prev)
        prev = n
        path.head = n
        path.last = Point(i, i)
        total = total + n.val
    i2: t.CInt = 0
    while i2 < 2:
        p = Point(i2, 1)
        total = total + p.x + p.y
        i2 = i2 + 1
    printf("%d %d %d\n", total, path.last.x, prev.val)
    return 0
