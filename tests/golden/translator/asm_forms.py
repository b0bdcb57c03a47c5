import c
import t


def main() -> t.CInt:
    x: t.CInt64 = 0
    y: t.CInt64 = 3
    c.Asm("cli")
    c.Asm(f"mov {c.AsmOut(x, t.OUTPUT_REG)}, {c.AsmInp(y, t.REG_ANY)}", [t.CLOBBER_CC])
    c.Asm(f"mov {c.AsmOut(x)}, {c.AsmInp(y, t.REG_EAX | t.INPUT_MEM)}", [t.REG_XYZ, t.CLOBBER_MEMORY])
    c.Asm("add $0, $1", out=[c.AsmOut(x, t.OUTPUT_RAX)], inputs=[c.AsmInp(y, t.INPUT_RDI)], clobber=[t.CLOBBER_CC, t.CLOBBER_R8])
    c.Asm(f"mov {c.AsmOut(x, t.ASM_DESCR.OUTPUT_RDX)}, 1", op=["rcx"])
    return 0
