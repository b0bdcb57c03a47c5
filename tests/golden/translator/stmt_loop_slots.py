def f(n: int) -> int:
    total = 0
    for i in range(n):
        sq = i * i
        for j in range(3):
            total += sq + j
    while n > 0:
        step = 1
        n -= step
    return total
