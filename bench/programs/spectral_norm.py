import t

N: t.CDefine = 1000
SLOTS: t.CDefine = 3 * N
# u, v and a scratch vector, one after the other.
w: t.CArray[t.CDouble, SLOTS]


def sqrt(x: t.CDouble) -> t.CDouble | t.CExtern:
    pass


def entry(i: t.CInt64, j: t.CInt64) -> t.CDouble:
    return 1.0 / ((i + j) * (i + j + 1) // 2 + i + 1)


def mul_av(src: t.CInt64, dst: t.CInt64):
    for i in range(N):
        s: t.CDouble = 0.0
        for j in range(N):
            s += entry(i, j) * w[src + j]
        w[dst + i] = s


def mul_atv(src: t.CInt64, dst: t.CInt64):
    for i in range(N):
        s: t.CDouble = 0.0
        for j in range(N):
            s += entry(j, i) * w[src + j]
        w[dst + i] = s


def mul_atav(src: t.CInt64, dst: t.CInt64):
    mul_av(src, 2 * N)
    mul_atv(2 * N, dst)


def main() -> t.CInt:
    for i in range(N):
        w[i] = 1.0
    for round in range(10):
        mul_atav(0, N)
        mul_atav(N, 0)
    vbv: t.CDouble = 0.0
    vv: t.CDouble = 0.0
    for i in range(N):
        vbv += w[i] * w[N + i]
        vv += w[N + i] * w[N + i]
    printf("%.9f\n", sqrt(vbv / vv))
    return 0
