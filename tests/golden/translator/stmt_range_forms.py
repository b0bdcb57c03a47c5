import t

def f(n: t.CInt64) -> int:
    for a in range(2, 10, 3):
        pass
    for b in range(5, 0, -1):
        pass
    for c in range(n):
        pass
    return 0
