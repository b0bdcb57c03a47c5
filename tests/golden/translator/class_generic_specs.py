# kestavo-ir: --identity 0123456789abcdef
import t
from t import CInt

class Line(Object):
    n: t.CInt

class Pair[A, B](Object):
    first: A
    second: B

    def left(self) -> A:
        return self.first

class Vec[T](Object):
    item: T

    def get(self) -> T:
        return self.item

class Vec[T](Object):
    other: T
    more: T

class ListNode[T](Object):
    value: T | t.CPtr
    next: ListNode[T] | t.CPtr

def main() -> t.CInt:
    a: Pair[Line, t.CInt] = Pair[Line, t.CInt]()
    b: Pair[Line,t.CInt] = Pair[Line,t.CInt]()
    x: Vec[t.CInt] = Vec[t.CInt]()
    y: Vec[CInt] = Vec[CInt]()
    n: ListNode[Line] | t.CPtr = None
    m: ListNode[Line] | t.CPtr = None
    return x.get() + y.get()
