# exit: 0
import t


class Point(CStruct):
    tag: t.CInt8T
    value: t.CInt64T


class Pair(CStruct):
    left: Point
    right: t.CDouble


def main() -> t.CInt:
    printf("%lld %lld\n", Point.__sizeof__(), Pair.__sizeof__())
    printf("%lld %lld %lld\n", t.CInt8T.__sizeof__(), t.CPtr.__sizeof__(), int.__sizeof__())
    return 0
