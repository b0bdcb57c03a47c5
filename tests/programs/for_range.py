# exit: 0
import t

def main() -> int:
    for i in range(4):
        printf("%d ", i)
    printf("\n")
    for i in range(2, 6):
        printf("%d ", i)
    printf("\n")
    for i in range(2, 10, 3):
        printf("%d ", i)
    printf("\n")
    count = 0
    for i in range(5, 0, -1):
        count += 1
    printf("negative step ran %d times\n", count)
    limit: t.CInt64 = 3
    for k in range(limit):
        printf("k%d ", k)
    printf("\n")
    for i in range(10):
        if i == 2:
            continue
        if i == 5:
            break
        printf("%d ", i)
    printf("\n")
    total: t.CInt64 = 0
    for i in range(10000000):
        step = i % 3
        total += step
    printf("%lld\n", total)
    inner = 0
    for a in range(1000000):
        for b in range(3):
            inner += b
    printf("%d\n", inner)
    return 0
