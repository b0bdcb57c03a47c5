import c
import t


def main() -> t.CInt:
    a: t.CInt = 0
    b: t.CInt64 = 0
    c.Asm(f"mov {c.AsmOut(a, t.OUTPUT_REG)}, 1\n\tmov {c.AsmOut(b, t.OUTPUT_RBX)}, 2")
    return a
