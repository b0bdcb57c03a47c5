import t

def f(x: t.CVoid) -> int:
    return 0

def g(a, b: t.CInt64, c: t.CPtr, d: Unknown) -> int:
    return a

def h(entry: t.CInt) -> t.CInt:
    return entry

def main() -> int:
    return h(1)
