import t

def f(a: int) -> int:
    a = a + 1
    x: t.CInt64
    if a > 0:
        y: t.CInt64 = 1
    return 0
