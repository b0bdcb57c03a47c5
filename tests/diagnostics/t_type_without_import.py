# exit: 1
# Without `import t`, `Item | t.CPtr` names a module that is not there: it is
# reported instead of leaving `Item` by value.


class Item(Object):
    x: int


def first(p: Item | t.CPtr) -> int:
    return 0


def main() -> int:
    return 0
