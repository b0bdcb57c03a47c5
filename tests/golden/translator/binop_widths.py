import t

def f(a: t.CInt8T, b: t.CInt64) -> t.CInt64:
    return a + b
