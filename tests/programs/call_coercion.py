# exit: 0
import t

def wide(v: t.CInt64) -> t.CInt64:
    return v

def real(v: t.CDouble) -> t.CDouble:
    return v / 2

def narrow(v: t.CInt8T) -> int:
    return v

def pair(a: int, b: int) -> int:
    return a * 10 + b

def flag(v: int) -> int:
    return v

def main() -> int:
    printf("%lld\n", wide(-1))
    printf("%f\n", real(5))
    printf("%d\n", narrow(258))
    printf("%d\n", pair(4))
    printf("%d\n", flag(3 > 2))
    return 0
