import t

class P(Object):
    x: t.CInt

    def get(self) -> t.CInt:
        return self.x

def main() -> t.CInt:
    p = P(1)
    return p.missing()
