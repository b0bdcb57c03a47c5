# exit: 4
import t

class Node[T](Object):
    value: T
    next: Node[T] | t.CPtr

class Chain[T](Object):
    head: Node[T] | t.CPtr
    tail: Node[T] | t.CPtr
    cursor: Node[T] | t.CPtr
    count: t.CInt = 0

    def add(self, v: T) -> t.CInt:
        self.cursor = malloc(16)
        self.cursor.value = v
        self.cursor.next = None
        if self.count == 0:
            self.head = self.cursor
        else:
            self.tail.next = self.cursor
        self.tail = self.cursor
        self.count = self.count + 1
        return self.count

    def total(self) -> T:
        sum: T = 0
        self.cursor = self.head
        while self.cursor != None:
            sum = sum + self.cursor.value
            self.cursor = self.cursor.next
        return sum

def main() -> t.CInt:
    small = Chain[t.CInt8T]()
    small.add(100)
    small.add(27)
    wide = Chain[t.CInt64]()
    i: t.CInt = 0
    while i < 4:
        wide.add(1000000000)
        i = i + 1
    printf("small %d items, total %d\n", small.count, small.total())
    printf("wide %d items, total %lld\n", wide.count, wide.total())
    return wide.count
