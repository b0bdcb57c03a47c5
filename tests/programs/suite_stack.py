# exit: 0
import t
import c

class Pair(Object):
    a: t.CInt
    b: t.CDouble

class Stack[T](Object):
    data: t.CPtr
    count: t.CInt64
    capacity: t.CInt64

    def __init__(self, capacity: t.CInt64):
        self.data = malloc(capacity * T.__sizeof__())
        self.count = 0
        self.capacity = capacity

    def push(self, v: T) -> t.CInt64:
        slot: T | t.CPtr = self.data + self.count * T.__sizeof__()
        c.DerefAs(slot, v)
        self.count = self.count + 1
        return self.count

    def top(self) -> T | t.CPtr:
        return self.data + (self.count - 1) * T.__sizeof__()

    def pop(self) -> t.CInt64:
        self.count = self.count - 1
        return self.count

def main() -> t.CInt:
    ints = Stack[t.CInt](8)
    for i in range(0, 5):
        ints.push(i * 3)
    top_int: t.CInt | t.CPtr = ints.top()
    printf("ints: %lld items, top %d, item size %lld\n", ints.count, top_int[0], t.CInt.__sizeof__())
    doubles = Stack[t.CDouble](4)
    doubles.push(1.5)
    doubles.push(2.25)
    top_double: t.CDouble | t.CPtr = doubles.top()
    printf("doubles: top %.2f\n", top_double[0])
    doubles.pop()
    top_double = doubles.top()
    printf("doubles: after pop %.2f\n", top_double[0])
    pairs = Stack[Pair](2)
    p = Pair(7, 0.5)
    pairs.push(p)
    q: Pair | t.CPtr = pairs.top()
    printf("pairs: %d %.1f, pair size %lld\n", q.a, q.b, Pair.__sizeof__())
    return 0
