import t

class Point(Object):
    x: t.CInt

def main() -> t.CInt:
    p: Point = Point()
    for p in range(3):
        pass
    return 0
