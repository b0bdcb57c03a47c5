# kestavo-ir: --identity 0123456789abcdef
import t

def seed() -> t.CInt:
    return 5

class P(Object):
    x: t.CInt = 7

    def get(self) -> t.CInt:
        return self.x

class Plain(Object):
    x: t.CInt

class Base(Object):
    a: t.CInt

    def f(self) -> t.CInt:
        return self.a

class Child(Base):
    b: t.CInt64 = seed()

    def g(self) -> t.CInt:
        return self.b

@t.CVTable
class VBase(Object):
    v: t.CInt

    def f(self) -> t.CInt:
        return self.v

class VChild(VBase):
    w: t.CInt

@t.NoVTable
class Flat(VBase):
    c: t.CInt

    def h(self) -> t.CInt:
        return self.c

@x.NoVTable
class NotFlat(VBase):
    d: t.CInt

    def k(self) -> t.CInt:
        return self.d

class OnlyMethods(Object):
    def m(self) -> t.CInt:
        return 1

def main() -> t.CInt:
    p = P()
    q = Plain(3)
    c = Child()
    d = VChild()
    return p.get() + q.x + c.g() + d.f()
