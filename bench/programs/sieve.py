import t

LIMIT: t.CDefine = 4000000
SLOTS: t.CDefine = LIMIT + 1
flags: t.CArray[t.CChar, SLOTS]


def count_primes() -> t.CInt64:
    for i in range(SLOTS):
        flags[i] = 1
    count: t.CInt64 = 0
    p: t.CInt64 = 2
    while p <= LIMIT:
        if flags[p] != 0:
            count += 1
            m: t.CInt64 = p * p
            while m <= LIMIT:
                flags[m] = 0
                m += p
        p += 1
    return count


def main() -> t.CInt:
    total: t.CInt64 = 0
    for round in range(10):
        total += count_primes()
    printf("primes below %d, 10 rounds: %lld\n", LIMIT, total)
    return 0
