# exit: 0
import t

flag: t.CInt64 = 0


class Box(Object):
    v: t.CInt64 = 0


def lt(a: t.CInt, b: t.CInt) -> t.CInt:
    return a < b


def main() -> int:
    global flag
    a: t.CInt = 2
    b: t.CInt = 5
    x: t.CInt = a < b
    y = a
    y = a < b
    printf("%d %d %d %d\n", x, y, (a < b) + 1, (a < b) == 1)
    flag = a < b
    box = Box()
    box.v = a < b
    arr: t.CArray[t.CInt64, 2]
    arr[1] = a < b
    printf("%lld %lld %lld\n", flag, box.v, arr[1])
    w: t.CInt64 = 10
    w += a < b
    d: t.CDouble = a < b
    both: t.CInt64 = a < b and b > a
    neither: t.CInt64 = not (a < b)
    printf("%lld %f %lld %lld %d\n", w, d, both, neither, lt(1, 2))
    n = 0
    for i in range(a < b, 3):
        n += i
    p: t.CPtr = malloc(4)
    q = p + (a < b)
    printf("%d %lld\n", n, q - p)
    return 0
