import t
import numbers

def main() -> t.CInt:
    pool: t.CPtr = None
    xs = [1, 2, 3]
    xs.append(4)
    printf("%d items, total %d\n", t.CInt(xs.__len__()), numbers.total(xs))
    return 0
