# exit: 1
# An array or pointer is indexed by an integer only: a double (or a class by
# value) as the index is reported, not emitted as a getelementptr index.
import t


def main() -> t.CInt:
    a: t.CArray[t.CInt, 3]
    d: t.CDouble = 1.0
    a[d] = 3
    return 0
