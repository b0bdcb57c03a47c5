import c

@c.Attribute(c.always_inline, c.pure)
def fast() -> int:
    return 1

@c.Attribute(c.unknown)
def plain() -> int:
    return 2

@c.Attribute(c.noinline(), c.nounwind, c.noinline)
def repeated() -> int:
    return 3

def main() -> int:
    return 0

@c.Attribute(c.noreturn, c.nounwind)
def exit(code: int) -> c.CExtern:
    pass
