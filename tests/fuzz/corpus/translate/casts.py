# exit: 0
import t

def main() -> int:
    x = 300
    printf("%d\n", t.CInt8T(x))
    n = -1
    printf("%lld\n", t.CInt64T(n))
    d: t.CDouble = 3.99
    printf("%d\n", t.CInt(d))
    printf("%f\n", t.CDouble(x))
    f = t.CFloat(d)
    printf("%f\n", t.CDouble(f))
    neg: t.CDouble = -2.5
    printf("%d\n", t.CInt(neg))
    p: t.CPtr = malloc(8)
    addr = t.CInt64(p)
    back = t.CPtr(addr)
    printf("%d\n", back == p)
    ip = t.CInt(p, t.CPtr)
    ip[0] = 123456
    ip[1] = 7
    printf("%d %d\n", ip[0], ip[1])
    big: t.CInt64 = 5000000000
    printf("%d\n", t.CInt(big))
    return 0
