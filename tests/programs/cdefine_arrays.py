# exit: 0
import t

SIZE: t.CDefine = 8

def main() -> int:
    COUNT: t.CDefine = 5
    values: t.CArray[t.CInt, SIZE]
    for i in range(SIZE):
        values[i] = i * i
    total = 0
    for i in range(COUNT):
        total += values[i]
    printf("%d %d %d\n", SIZE, COUNT, total)
    name: t.CArray[t.CChar, 4]
    name[0] = 75
    name[1] = 118
    name[2] = 0
    printf("%c%c %d\n", name[0], name[1], values[7])
    wide: t.CArray[t.CInt64, 2]
    wide[1] = 5000000000
    printf("%lld\n", wide[1])
    return 0
