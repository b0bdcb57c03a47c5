# kestavo-ir: --identity 0123456789abcdef
import t

class Cell(Object):
    v: t.CInt64

    def both(self, c: t.CInt) -> t.CInt:
        if c:
            return 1
        else:
            return 2

    def wide(self, c: t.CInt) -> t.CInt64:
        if c:
            return self.v

    def ratio(self) -> t.CDouble:
        while self.v:
            return 0.5

    def __new__(self, mem):
        if mem:
            return self

    def touch(self) -> t.State:
        self.v = 1
