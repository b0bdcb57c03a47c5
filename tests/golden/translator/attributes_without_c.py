@c.Attribute(c.always_inline, c.pure)
def fast() -> int:
    return 1
