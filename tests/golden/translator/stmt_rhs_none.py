def f(a: int) -> int:
    b = a if a else 0
    return 0
