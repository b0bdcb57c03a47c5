# exit: 0
import t

class Node[T](Object):
    value: T
    next: Node[T] | t.CPtr

class Stack[T](Object):
    top: Node[T] | t.CPtr
    count: t.CInt = 0

    def push(self, v: T) -> t.CInt:
        n: Node[T] | t.CPtr = malloc(16)
        n.value = v
        n.next = self.top
        self.top = n
        self.count = self.count + 1
        return self.count

    def total(self) -> T:
        sum: T = 0
        n: Node[T] | t.CPtr = self.top
        while n != None:
            sum = sum + n.value
            n = n.next
        return sum

def main() -> t.CInt:
    s = Stack[t.CInt64]()
    s.push(3000000000)
    s.push(4000000000)
    printf("%d items, total %lld\n", s.count, s.total())
    return 0
