def f(n: int) -> int:
    i = 0
    while i < n:
        i += 1
        if i == 2:
            continue
        if i == 5:
            break
    return i
