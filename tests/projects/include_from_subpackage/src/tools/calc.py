import t
from geo.sizes import double

def area(w: t.CInt, h: t.CInt) -> t.CInt:
    return double(w * h)
