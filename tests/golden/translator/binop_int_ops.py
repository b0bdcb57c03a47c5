def f(a: int, b: int) -> int:
    c = a / b
    d = a % b
    e = a << 2
    g = a >> 1
    h = a | b
    i = a ^ b
    j = a & b
    k = a - b
    return 0
