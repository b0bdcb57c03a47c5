# exit: 0
import t

class A(Object):
    a: t.CInt8T
    b: t.CInt64

class B(Object):
    a: t.CInt
    p: t.CPtr

class Tail(Object):
    big: t.CInt64
    small: t.CInt8T

class Small(CUnion):
    c: t.CInt8T
    i: t.CInt

class Holder(Object):
    tag: t.CInt8T
    u: Small

class Box[T](Object):
    v: T

    def size(self) -> t.CInt64:
        return T.__sizeof__()

def main() -> t.CInt:
    printf("%lld %lld %lld\n", A.__sizeof__(), B.__sizeof__(), Tail.__sizeof__())
    printf("%lld %lld\n", Small.__sizeof__(), Holder.__sizeof__())
    printf("%lld %lld %lld %lld\n", t.CInt64.__sizeof__(), t.CUInt32T.__sizeof__(), t.DWORD.__sizeof__(),
           t.CUInt8T.__sizeof__())
    b = Box[t.CInt16T]()
    printf("%lld %lld\n", b.size(), Box[t.CDouble].__sizeof__())
    x = A()
    n: t.CInt = 3
    printf("%lld %lld %lld\n", x.__sizeof__(), b.__sizeof__(), n.__sizeof__())
    return 0
