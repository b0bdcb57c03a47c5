import t

class Point(Object):
    x: t.CInt = 0
    y: t.CInt = 0

    def __init__(self, x: t.CInt, y: t.CInt):
        self.x = x
        self.y = y

    def sum(self) -> t.CInt:
        return self.x + self.y

def corners() -> t.CInt:
    pool: t.CPtr = None
    xs = [1, 2, 3, 4]
    return t.CInt(xs.__len__())
