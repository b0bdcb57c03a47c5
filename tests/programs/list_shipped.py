# exit: 3
# with lib/_list.py
# The shipped list[T]: literals of each element kind, growth past the first
# 8 slots, get/set/pop/clear, subscripts, the walk, lists passed to and
# returned from functions, literals inside a loop.


def squares(pool: t.CPtr, n: t.CInt) -> list[int] | t.CPtr:
    xs = [0]
    i: t.CInt = 1
    while i < n:
        xs.append(i * i)
        i = i + 1
    return xs


def total(xs: list[int] | t.CPtr) -> t.CInt:
    s: t.CInt = 0
    i: t.CInt64T = 0
    while i < xs.__len__():
        s = s + xs[i]
        i = i + 1
    return s


def main() -> t.CInt:
    pool: t.CPtr = None
    xs = [10, 20, 30]
    xs.append(40)
    printf("len %d first %d last %d\n", t.CInt(xs.__len__()), xs[0], xs.get(3))
    xs[1] = 21
    xs.set(2, 31)
    printf("after set %d %d\n", xs[1], xs.get(2))
    printf("pop %d, len %d\n", xs.pop(), t.CInt(xs.__len__()))
    big = squares(pool, 20)
    printf("squares %d, [19] %d, total %d\n", t.CInt(big.__len__()), big[19], total(big))
    names = ["ab", "cd", "ef"]
    printf("names %s %s %s\n", names[0], names.get(1), names.pop())
    ds = [1.5, 2.25]
    ds.append(4.0)
    printf("doubles %.2f %.2f %.2f\n", ds[0], ds.get(1), ds[2])
    ws = [t.CInt64T(5000000000), t.CInt64T(7)]
    printf("wide %lld %lld\n", ws[0], ws.get(1))
    xs.__iter__()
    walked: t.CInt = 0
    while xs.has_next():
        walked = walked + xs.__next__()
    printf("walk sum %d\n", walked)
    xs.clear()
    printf("cleared %d\n", t.CInt(xs.__len__()))
    empty = []
    printf("empty %d\n", t.CInt(empty.__len__()))
    rounds: t.CInt = 0
    while rounds < 3:
        tmp = [rounds, rounds + 1]
        rounds = rounds + t.CInt(tmp.__len__()) - 1
    return rounds
