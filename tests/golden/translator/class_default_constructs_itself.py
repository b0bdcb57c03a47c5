# A field default that constructs its own class is reported instead of recursing forever.
import t


class P(Object):
    n: t.CInt = 1
    inner: P = P()


def main() -> t.CInt:
    p: P = P()
    return 0
