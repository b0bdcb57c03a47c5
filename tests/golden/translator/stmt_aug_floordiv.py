def f(x: int) -> int:
    x //= 2
    return x
