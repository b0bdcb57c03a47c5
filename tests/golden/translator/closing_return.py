import t

def ends_with_if(a: t.CInt) -> t.CInt:
    if a:
        return 1
    else:
        return 2

def nothing(a: t.CInt) -> t.CVoid:
    if a:
        return

def wide(a: t.CInt64) -> t.CInt64:
    if a:
        return a

def pointer(p: t.CPtr) -> t.CPtr:
    if p:
        return p

def real(d: t.CDouble) -> t.CDouble:
    while d:
        return d

def empty():
    pass

def main() -> t.CInt:
    return 0
