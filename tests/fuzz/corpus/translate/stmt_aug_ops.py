import t

def f(x: int, d: t.CDouble, p: t.CPtr, w: t.CInt8T) -> int:
    x += 1
    x -= 2
    x *= 3
    x /= 4
    x %= 5
    x <<= 1
    x >>= 1
    x |= 8
    x ^= 3
    x &= 15
    d += 1
    d *= x
    p += 2
    w += x
    x += d
    return x
