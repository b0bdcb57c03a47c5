# exit: 1
import t

class Root(Object):
    a: t.CInt

class Mid(Root):
    b: t.CInt

class Leaf(Mid):
    c: t.CInt

    @t.CVTable
    def run(self) -> t.CInt:
        return self.c
