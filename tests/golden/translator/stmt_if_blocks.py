def f(a: int) -> int:
    if a:
        a = 1
    if a:
        a = 2
    else:
        a = 3
    if a == 1:
        a = 4
    elif a == 2:
        a = 5
    else:
        a = 6
    return a
