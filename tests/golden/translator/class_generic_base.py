# kestavo-ir: --identity 0123456789abcdef
import t

class Holder[T](Object):
    value: T

    @t.CVTable
    def get(self) -> T:
        return self.value

    @t.CVTable
    def put(self, v: T) -> t.CInt:
        self.value = v
        return 1

class IntHolder(Holder[t.CInt]):
    def put(self, v: t.CInt) -> t.CInt:
        self.value = v + 1
        return 2

class Owner(Object):
    inner: Holder[t.CDouble]
    count: t.CInt

def main() -> t.CInt:
    h = IntHolder()
    h.put(4)
    o = Owner()
    return h.get() + o.count
