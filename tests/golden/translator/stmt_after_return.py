def f(a: int) -> int:
    return a
    a = a + 1
    return a
