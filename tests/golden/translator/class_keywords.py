# kestavo-ir: --identity 0123456789abcdef
import t

def f(a: t.CInt, b: t.CInt, c: t.CInt64) -> t.CInt:
    return a

def g(a: t.CInt, b: t.CInt) -> t.CInt:
    return b

def one() -> t.CInt:
    return 1

def two() -> t.CInt:
    return 2

class P(Object):
    x: t.CInt
    y: t.CInt = 4

class C(Object):
    a: t.CInt
    b: t.CInt = 9

    def __init__(self, a: t.CInt):
        self.a = a + 100

def main() -> t.CInt:
    r = f(1, c=two(), b=one())
    s = g(1, z=9)
    p = P(x=1)
    q = P(2, x=1)
    k = C(a=1)
    return r + s
