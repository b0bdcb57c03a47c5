import t

class P(Object):
    x: t.CInt

def main() -> t.CInt:
    p = P(1)
    p.nothing = 2
    return 0
