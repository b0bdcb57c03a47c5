import t

# The list of ints is first specialized by shapes.py: this module reaches it
# through that module's identity without importing it.
def count() -> t.CInt:
    pool: t.CPtr = None
    ys = [5, 6]
    ys.append(7)
    ys.append(8)
    return t.CInt(ys.__len__())
