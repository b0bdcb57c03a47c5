import t

def f(p: t.CPtr) -> int:
    if p == 65:
        return 1
    return 0
