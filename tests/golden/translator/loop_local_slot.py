import t

def main() -> t.CInt:
    total = 0
    i = 0
    while i < 10:
        step = i * 2
        total = total + step
        i = i + 1
    return total
