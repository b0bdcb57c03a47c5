def f(a, b: int = 1, *args, c=2, **kw) -> int:
    return a
