import t

N: t.CDefine = 10
perm: t.CArray[t.CInt, N]
perm1: t.CArray[t.CInt, N]
count: t.CArray[t.CInt, N]


def flips() -> t.CInt:
    for i in range(N):
        perm[i] = perm1[i]
    flipped: t.CInt = 0
    k: t.CInt = perm[0]
    while k != 0:
        lo: t.CInt = 0
        hi: t.CInt = k
        while lo < hi:
            swap: t.CInt = perm[lo]
            perm[lo] = perm[hi]
            perm[hi] = swap
            lo += 1
            hi -= 1
        flipped += 1
        k = perm[0]
    return flipped


def main() -> t.CInt:
    for i in range(N):
        perm1[i] = i
    checksum: t.CInt = 0
    max_flips: t.CInt = 0
    permutation: t.CInt = 0
    r: t.CInt = N
    while True:
        while r != 1:
            count[r - 1] = r
            r -= 1
        f = flips()
        if f > max_flips:
            max_flips = f
        if permutation % 2 == 0:
            checksum += f
        else:
            checksum -= f
        done: t.CInt = 1
        while r != N:
            first: t.CInt = perm1[0]
            for i in range(r):
                perm1[i] = perm1[i + 1]
            perm1[r] = first
            count[r] -= 1
            if count[r] > 0:
                done = 0
                break
            r += 1
        if done != 0:
            break
        permutation += 1
    printf("%d\nPfannkuchen(%d) = %d\n", checksum, N, max_flips)
    return 0
