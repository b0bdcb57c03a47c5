import t

def f(a: t.CPtr, i: int) -> int:
    a[i] += 1
    return 0
