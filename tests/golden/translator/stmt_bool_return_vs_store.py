def f(a: int, b: int) -> int:
    x: int = a < b
    return a < b
