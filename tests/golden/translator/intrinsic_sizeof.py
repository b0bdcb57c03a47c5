import t


class Point(CStruct):
    tag: t.CInt8T
    value: t.CInt64T


def main() -> t.CInt:
    a: t.CInt64 = t.CInt8T.__sizeof__()
    b: t.CInt64 = Point.__sizeof__()
    c: t.CInt64 = str.__sizeof__()
    return 0
