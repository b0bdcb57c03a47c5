# exit: 0
# Found by scripts/difftest (seed 32, reduced): w2 annotated in both branches
# of an if gets its alloca in the first branch, which does not dominate the
# second: llc-19 rejects the IR ("Instruction does not dominate all uses").
# Not yet fixed; the generator gives each loop its own counter meanwhile.
import t

g0: t.CInt16T = 78

def f0(p0: t.CInt8T, p1: t.CUInt64T) -> t.CInt8T:
    global g0
    l0: t.CInt8T = 0
    pass
    return ((p1 - p0) ^ (l0 << 5))

def main() -> t.CInt:
    global g0
    v0: t.CInt64 = -8929547647436120721
    v1: t.CInt16T = -48
    v2: t.CUInt32T = 56
    v3: t.CInt = 73
    v4: t.CUInt32T = 3138547731
    if not (v4 <= v1):
        w2: t.CInt = 0
        while w2 < 1:
            w2 = w2 + 1
            pass
    else:
        w2: t.CInt = 0
        while w2 < 2:
            w2 = w2 + 1
            pass
    return 0
