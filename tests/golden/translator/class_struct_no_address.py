import t

class Point(Object):
    x: t.CInt
    y: t.CInt

def origin() -> Point:
    p: Point = Point()
    return p

def shift(p: Point | t.CPtr, d: t.CInt) -> t.CInt:
    p.x = p.x + d
    return p.x

def main() -> t.CInt:
    return shift(origin(), 1)
