# exit: 0
# A union built from arguments fills its fields by name, each at the union's
# start, the later one over the earlier (the constructor addressed them as
# struct fields: a getelementptr past the union's one member, which the IR
# compiler rejects; found by scripts/fuzz).
import t


class Word(t.CUnion):
    whole: t.CInt
    low: t.CInt8T


def main() -> t.CInt:
    w = Word(300, 7)
    printf("%d %d\n", w.whole & 255, w.low)
    v = Word(258)
    printf("%d %d\n", v.whole, v.low)
    return 0
