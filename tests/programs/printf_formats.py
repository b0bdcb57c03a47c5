# exit: 0
import t


def pick(n: t.CInt) -> t.CPtr:
    if n > 1:
        return "many %d\n"
    return "one %d\n"


def main() -> int:
    fmt: t.CPtr = "held %s %d\n"
    printf(fmt, "here", 7)
    printf(pick(1), 1)
    print(pick(5), 5)
    return 0
