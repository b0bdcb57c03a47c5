# exit: 0
import t


class Point(Object):
    x: t.CInt = 0
    arr: t.CArray[t.CInt, 4]


class Grid(Object):
    cells: t.CArray[t.CInt, 8]

    def __getitem__(self, i: t.CInt) -> t.CInt:
        return self.cells[i]

    def __setitem__(self, i: t.CInt, v: t.CInt) -> t.CInt:
        self.cells[i] = v
        return 0


def bump(p: Point | t.CPtr) -> t.CInt:
    p.x -= 2
    p.arr[1] *= 3
    return 0


def main() -> int:
    a: t.CArray[t.CInt, 3]
    a[0] = 5
    a[2] = 7
    i = 2
    a[i] += 1
    a[0] <<= 2
    p = Point()
    p.x = 10
    p.arr[1] = 4
    bump(p)
    buf: t.CPtr | t.CInt64 = malloc(16)
    buf[1] = 100
    buf[1] //= 7
    g = Grid()
    g[3] = 20
    g[3] += 2
    printf("%d %d %d %d %lld %d\n", a[0], a[2], p.x, p.arr[1], buf[1], g[3])
    return 0
