# exit: 0
import t

class Item(Object):
    v: t.CInt
    nxt: Item | t.CPtr

    def get(self) -> t.CInt:
        return self.v

    def next(self) -> Item | t.CPtr:
        return self.nxt

class Holder(Object):
    first_item: Item | t.CPtr

    def first(self) -> Item | t.CPtr:
        return self.first_item

@t.CVTable
class Shape(Object):
    k: t.CInt

    def area(self) -> t.CInt:
        return self.k

def make(a: Item | t.CPtr) -> Item | t.CPtr:
    return a

def main() -> t.CInt:
    b = Item(2, None)
    a = Item(1, b)
    h = Holder(a)
    printf("%d %d %d\n", h.first().get(), h.first().next().get(), make(b).get())
    s = Shape(5)
    arr: t.CArray[Shape | t.CPtr, 3]
    arr[1] = s
    printf("%d\n", arr[1].area())
    return 0
