def f(a: int, b: int) -> int:
    c = a and b
    return 0
