import c
import t


def main() -> t.CInt:
    y: t.CInt = 1
    c.Asm(f"push {c.AsmInp(y, t.REG_XYZ)}")
    return 0
