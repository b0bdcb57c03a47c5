# exit: 1
# A class held by value has no order: comparing it with None is reported at
# the condition instead of reaching the IR as a comparison of structs.
import t


class Node[T](Object):
    val: T
    next: t.CPtr


def main() -> t.CInt:
    n: Node[t.CInt64] = Node[t.CInt64](1, None)
    while n != None:
        return 1
    return 0
