# kestavo-ir: --identity 0123456789abcdef
# A list literal specializes list[T] for its first element and is built by
# __new__(pool), __before_init__(), __init__(pool, 0) and one append per
# element; a signature naming list[int] specializes it before it resolves.
import t


class list[T](Object):
    data: t.CPtr
    count: t.CInt64T
    capacity: t.CInt64T
    allocator: t.CPtr
    slot: t.CInt64T
    cursor: t.CInt64T

    def __new__(self, allocator: t.CPtr):
        return malloc(48)

    def __init__(self, allocator: t.CPtr, slot: t.CInt64T):
        self.slot = 8

    def append(self, value: T) -> t.CInt:
        return 0


def first(xs: list[int] | t.CPtr) -> t.CInt:
    return xs[0]


def main() -> t.CInt:
    pool: t.CPtr = None
    xs = [1, 2]
    names = []
    return first(xs)
