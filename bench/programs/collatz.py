import t

LIMIT: t.CDefine = 1000000


def chain_length(start: t.CInt64) -> t.CInt64:
    n: t.CInt64 = start
    steps: t.CInt64 = 1
    while n != 1:
        if n % 2 == 0:
            n = n // 2
        else:
            n = 3 * n + 1
        steps += 1
    return steps


def main() -> t.CInt:
    best: t.CInt64 = 0
    best_start: t.CInt64 = 0
    for i in range(1, LIMIT):
        steps = chain_length(i)
        if steps > best:
            best = steps
            best_start = i
    printf("longest chain below %d starts at %lld: %lld steps\n", LIMIT, best_start, best)
    return 0
