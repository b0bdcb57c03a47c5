# exit: 0
import t

class Grid(Object):
    w: t.CInt
    h: t.CInt
    cells: t.CArray[t.CInt, 12]

    def __getitem__(self, i: t.CInt) -> t.CInt:
        return self.cells[i]

    def __setitem__(self, i: t.CInt, v: t.CInt):
        self.cells[i] = v

    def __len__(self) -> t.CInt64:
        return self.w * self.h

    def at(self, x: t.CInt, y: t.CInt) -> t.CInt:
        return self[y * self.w + x]

def fill(g: Grid | t.CPtr) -> t.CInt:
    for i in range(0, 12):
        g[i] = i * i
    return g[11]

def main() -> t.CInt:
    g = Grid(4, 3)
    g[0] = 7
    g[5] = 9
    printf("%d %d %lld\n", g[0], g[5], g.__len__())
    printf("%d\n", fill(g))
    printf("%d %d\n", g.at(1, 2), g[9])
    return 0
