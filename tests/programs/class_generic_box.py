# exit: 0
import t

class Box[T](Object):
    data: T | t.CPtr
    count: t.CInt = 0
    capacity: t.CInt

    def __init__(self, capacity: t.CInt):
        self.data = malloc(capacity * 8)
        self.capacity = capacity

    def push(self, v: T) -> t.CInt:
        if self.count < self.capacity:
            self.data[self.count] = v
            self.count = self.count + 1
        return self.count

    def get(self, i: t.CInt) -> T:
        return self.data[i]

    def sum(self) -> T:
        total: T = 0
        i: t.CInt = 0
        while i < self.count:
            total = total + self.data[i]
            i = i + 1
        return total

def main() -> t.CInt:
    ints: Box[t.CInt] = Box[t.CInt](4)
    ints.push(3)
    ints.push(4)
    ints.push(5)
    doubles = Box[t.CDouble](2)
    doubles.push(1.5)
    doubles.push(2.25)
    doubles.push(9.0)
    printf("ints %d items, second %d, sum %d\n", ints.count, ints.get(1), ints.sum())
    printf("doubles %d items, first %.2f, sum %.2f\n", doubles.count, doubles.get(0), doubles.sum())
    again = Box[t.CInt](1)
    again.push(42)
    printf("again %d\n", again.sum())
    return 0
