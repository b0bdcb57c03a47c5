def f(a: int, b: int) -> int:
    c = a // b
    d = a ** b
    return 0
