# exit: 0
# The loop variable of a range with an unsigned stop is a signed integer:
# arithmetic on it stays signed (found by scripts/difftest, seed 661: the
# variable took the stop's unsignedness and -1 % 2 gave 1; seed 13811: a
# later loop reusing the variable extended it without its sign).
import t

g0: t.CInt = 2

class K0(Object):
    k0_0: t.CInt8T = 0

    def m(self, q: t.CUInt32T) -> t.CUInt8T:
        global g0
        for i2 in range(0, (g0 / t.CUInt32T(1)), 1):
            self.k0_0 ^= ((0 - 1) % ((i2 & 15) + 1))
            printf("self.k0_0=%d\n", self.k0_0)
        return 0

def reused() -> t.CInt64:
    g1: t.CInt16T = -4
    x1: t.CInt64 = 0
    for i2 in range(0, t.CUInt32T(0), 1):
        pass
    for i2 in range(2, 5, 1):
        x1 = t.CUInt64T(0) + (i2 ^ g1)
        printf("x1=%lld\n", x1)
    return x1

def main() -> t.CInt:
    reused()
    o0 = K0()
    o0.m(0)
    n: t.CUInt32T = 3
    for i in range(0, n, 1):
        printf("%d %d\n", i, (0 - 1) % ((i & 15) + 1))
    w: t.CUInt64T = 2
    for j in range(w):
        printf("%lld\n", (j - 1) * 3)
    return 0
