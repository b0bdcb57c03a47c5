import c
import t


def main() -> t.CInt:
    a: t.CInt = 0
    b: t.CInt64 = 0
    first = c.Asm(f"mov dword ptr {c.AsmOut(a, t.OUTPUT_MEM)}, 7\n\tmovsxd {c.AsmOut(b, t.OUTPUT_REG)}, dword ptr {c.AsmInp(a, t.INPUT_MEM)}")
    return first
