# kestavo-ir: --identity 0123456789abcdef
import t

class Orphan(Missing):
    x: t.CInt

    def get(self) -> t.CInt:
        return self.x

@t.CVTable
class Marked(Object, CStruct):
    y: t.CInt

    def get(self) -> t.CInt:
        return self.y

def main() -> t.CInt:
    o = Orphan(2)
    m = Marked(3)
    return o.get() + m.get()
