# exit: 1
# A float initializer of an integer module variable is truncated as C
# converts it; one that no 64-bit integer holds is reported.
import t

small: t.CInt = 2.9
n: t.CInt64 = 7e30


def main() -> t.CInt:
    return small
