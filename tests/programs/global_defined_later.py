# exit: 0
import t


def bump() -> t.CInt64:
    global later
    later += 1
    return later


later: t.CInt64 = 41


def main() -> int:
    bump()
    printf("%lld\n", later)
    return 0
