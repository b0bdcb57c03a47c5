import t

def g() -> t.CInt64:
    return

def h() -> t.CPtr:
    return 0

def k() -> t.CDouble:
    return 1

def v() -> t.CVoid:
    return 5
