import t

def f(xs: t.CPtr) -> t.CInt64:
    a = xs.get(1)
    xs.set(2, a)
    b = xs.pop()
    xs.clear()
    it = xs.__iter__()
    return xs.__len__()
