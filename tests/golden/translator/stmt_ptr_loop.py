import t

def count(s: t.CPtr) -> int:
    n = 0
    for c in s:
        n += 1
    return n
