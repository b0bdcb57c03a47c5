# A pointer field whose default constructs its own class is reported
# instead of recursing forever (held in place, the field is an error of the
# class itself: class_default_constructs_itself).
import t


class P(Object):
    n: t.CInt = 1
    inner: P | t.CPtr = P()


def main() -> t.CInt:
    p: P = P()
    return 0
