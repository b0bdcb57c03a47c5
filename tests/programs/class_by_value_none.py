# exit: 0
import t

# None where a class is held by value is the zeroed class: returned,
# assigned and passed.
class Pair(Object):
    a: t.CInt
    b: t.CInt

def make(empty: t.CInt) -> Pair:
    if empty:
        return None
    p = Pair()
    p.a = 3
    p.b = 4
    return p

def total(p: Pair) -> t.CInt:
    return p.a + p.b

def main() -> t.CInt:
    full = make(0)
    empty = make(1)
    printf("%d %d %d\n", total(full), empty.a, empty.b)
    q: Pair = None
    printf("%d %d\n", q.a, q.b)
    printf("%d\n", total(None))
    return 0
