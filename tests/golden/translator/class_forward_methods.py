# kestavo-ir: --identity 0123456789abcdef
import t

def main() -> t.CInt:
    m = Meter(2.5)
    d: t.CDouble = m.read()
    return m.ticks()

class Meter(Object):
    value: t.CDouble

    def __init__(self, v: t.CDouble):
        self.value = v

    def read(self) -> t.CDouble:
        return self.value

    def ticks(self) -> t.CInt64:
        return 3
