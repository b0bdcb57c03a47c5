import t

def f(p: t.CPtr) -> int:
    x: int = p
    return x
