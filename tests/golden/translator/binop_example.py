import t

def f(x: t.CInt64, y: t.CInt64) -> t.CInt64:
    return x * 2 + y
