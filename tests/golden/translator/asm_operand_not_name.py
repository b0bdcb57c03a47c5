import c
import t


class Box(CStruct):
    v: t.CInt


def main() -> t.CInt:
    b: Box
    y: t.CInt = 1
    c.Asm(f"mov {c.AsmOut(b.v, t.OUTPUT_REG)}, {c.AsmInp(y, t.REG_ANY)}")
    return 0
