# exit: 0
import t
import c

class Node(Object):
    val: t.CInt
    next: Node | t.CPtr

class List(Object):
    head: Node | t.CPtr
    count: t.CInt

    def push(self, v: t.CInt) -> t.CInt:
        n: Node | t.CPtr = malloc(Node.__sizeof__())
        n.val = v
        n.next = self.head
        self.head = n
        self.count = self.count + 1
        return self.count

    def sum(self) -> t.CInt:
        total: t.CInt = 0
        n: Node | t.CPtr = self.head
        while n != None:
            total = total + n.val
            n = n.next
        return total

def main() -> t.CInt:
    l = List(None, 0)
    for i in range(1, 6):
        l.push(i * 10)
    printf("%d nodes, sum %d\n", l.count, l.sum())
    printf("head %d, second %d, third %d\n", l.head.val, l.head.next.val, l.head.next.next.val)
    printf("node size %lld\n", Node.__sizeof__())
    return 0
