# exit: 0
import c
import t


def main() -> t.CInt:
    x: t.CInt64 = 0
    y: t.CInt64 = 41
    c.Asm(f"lea {c.AsmOut(x, t.OUTPUT_REG)}, [{c.AsmInp(y, t.REG_ANY)} + 1]", [t.CLOBBER_CC])
    printf("%lld\n", x)
    z: t.CInt64 = 0
    c.Asm("mov $0, $1\n\tshl $0, 2", out=[c.AsmOut(z, t.OUTPUT_REG)], inp=[c.AsmInp(y, t.REG_ANY)], op=[t.CLOBBER_CC])
    printf("%lld\n", z)
    a: t.CInt = 0
    b: t.CInt = 0
    c.Asm(f"mov {c.AsmOut(a, t.OUTPUT_EAX)}, 7\n\tmov {c.AsmOut(b, t.OUTPUT_REG)}, 8")
    printf("%d %d\n", a, b)
    return 0
