def f(a: int, b: int, c: int) -> int:
    if a or b or c:
        return 1
    return 0
