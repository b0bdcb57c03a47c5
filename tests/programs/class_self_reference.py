# exit: 0
import t

class Node(Object):
    val: t.CInt
    next: Node | t.CPtr

class Ping(Object):
    n: t.CInt
    other: Pong | t.CPtr

class Pong(Object):
    m: t.CInt
    other: Ping | t.CPtr

def main() -> t.CInt:
    a = Node(1, None)
    b = Node(2, a)
    printf("%d %d\n", b.val, b.next.val)
    p = Ping(3, None)
    q = Pong(4, p)
    p.other = q
    printf("%d %d\n", p.other.m, q.other.n)
    return 0
