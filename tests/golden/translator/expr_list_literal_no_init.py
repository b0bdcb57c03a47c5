# A list[T] without __init__ cannot build a literal.
import t


class list[T](Object):
    data: t.CPtr

    def append(self, value: T) -> t.CInt:
        return 0


def main() -> t.CInt:
    pool: t.CPtr = None
    xs = [1]
    return 0
