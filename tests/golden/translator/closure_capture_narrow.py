import t


def main() -> t.CInt:
    big: t.CInt64 = 4294967301
    p: t.CPtr = None

    def peek():
        nonlocal big, p
        return big

    return peek()
