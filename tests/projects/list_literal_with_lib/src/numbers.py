import t

def total(xs: list[int] | t.CPtr) -> t.CInt:
    sum: t.CInt = 0
    i: t.CInt = 0
    while i < xs.__len__():
        sum = sum + xs[i]
        i = i + 1
    return sum
