# exit: 7
# List literals in a file that defines `list[T]` itself: a fixed-size list
# of 16 eight-byte slots with the six-word layout the translator addresses.
import t, c


class list[T](Object):
    data: t.CPtr
    count: t.CInt64T
    capacity: t.CInt64T
    allocator: t.CPtr
    slot: t.CInt64T
    cursor: t.CInt64T

    def __init__(self, allocator: t.CPtr, slot: t.CInt64T):
        self.allocator = allocator
        self.slot = 8
        self.capacity = 16
        self.data = malloc(128)

    def append(self, value: T) -> t.CInt:
        words: t.CPtr | t.CInt64T = self.data
        words[self.count] = 0
        at: T | t.CPtr = self.data + self.count * 8
        at[0] = value
        self.count = self.count + 1
        return 0


def sum_of(xs: list[int] | t.CPtr) -> t.CInt:
    total: t.CInt = 0
    i: t.CInt = 0
    while i < xs.__len__():
        total = total + xs[i]
        i = i + 1
    return total


def main() -> t.CInt:
    pool: t.CPtr = None
    xs = [3, 4, 5]
    xs.append(6)
    printf("ints: %d items, xs[1] %d, sum %d\n", t.CInt(xs.__len__()), xs[1], sum_of(xs))
    xs[1] = 40
    printf("after xs[1] = 40: %d, sum %d\n", xs[1], sum_of(xs))
    words = ["alpha", "beta"]
    words.append("gamma")
    printf("strs: %s %s %s\n", words[0], words[1], words[2])
    halves = [0.5, 1.5]
    printf("doubles: %.2f %.2f\n", halves[0], halves[1])
    wide = [t.CInt64T(4000000000)]
    printf("wide: %lld\n", wide[0])
    bytes8 = [t.CInt8T(-3), t.CInt8T(9)]
    printf("bytes: %d %d\n", bytes8[0], bytes8[1])
    raw: t.CPtr = xs
    raw.set(0, 30)
    printf("raw: get(0) %d, pop %d, then %d items\n", t.CInt(raw.get(0)), t.CInt(raw.pop()), t.CInt(xs.__len__()))
    walker: t.CPtr = raw.__iter__()
    raw.clear()
    printf("cleared: %d items, same list %d\n", t.CInt(xs.__len__()), walker == raw)
    empty = []
    printf("empty: %d items\n", t.CInt(empty.__len__()))
    rounds: t.CInt = 0
    made: t.CInt = 0
    while rounds < 7:
        pair = [rounds, rounds + 1]
        made = made + pair[1] - pair[0]
        rounds = rounds + 1
    return made
