import c
import t


def main() -> t.CInt:
    c.Asm("nop\n\tnop # a \"quoted\" \\ comment")
    c.Asm(f"nop # {{braces}}\n\tnop")
    return 0
