# exit: 1
# A misspelt machine type beside a class (`Node | t.cPtr`) is reported, not
# dropped: the class by value would be compared with None as a whole struct.
import t


class Node(Object):
    val: t.CInt


def count(n: Node | t.cPtr) -> t.CInt:
    return 0


def main() -> t.CInt:
    return 0
