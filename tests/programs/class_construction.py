# exit: 0
import t

counter: t.CInt = 0

def next_value() -> t.CInt:
    global counter
    counter = counter + 1
    printf("evaluated %d\n", counter)
    return counter

class Pool(Object):
    used: t.CInt

class Obj(Object):
    a: t.CInt
    b: t.CInt

    def __new__(self, n: t.CInt, fail: t.CInt):
        printf("__new__ got %d\n", n)
        if fail != 0:
            return None
        return malloc(Obj.__sizeof__())

    def __init__(self, n: t.CInt, fail: t.CInt):
        printf("__init__ got %d\n", n)
        self.a = n

class Kw(Object):
    x: t.CInt
    y: t.CInt
    z: t.CInt

    def __init__(self, x: t.CInt, y: t.CInt = 20, z: t.CInt = 30):
        self.x = x * 2
        self.y = y
        self.z = z

@t.CVTable
class Tabled(Object):
    p: t.CInt
    q: t.CInt

    def sum(self) -> t.CInt:
        return self.p + self.q

def main() -> t.CInt:
    o = Obj(next_value(), 0)
    printf("a=%d\n", o.a)
    s = Obj(next_value(), 1)
    printf("a=%d\n", s.a)
    k = Kw(1, z=3)
    printf("%d %d %d\n", k.x, k.y, k.z)
    k2 = Kw(x=4)
    printf("%d %d %d\n", k2.x, k2.y, k2.z)
    tb = Tabled(3, 4)
    printf("%d %d %d\n", tb.p, tb.q, tb.sum())
    return 0
