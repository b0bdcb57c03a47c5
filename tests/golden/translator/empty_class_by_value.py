import t

# A class with neither fields nor methods is never constructed, but its
# type can still be named by value: it is laid out with one byte so the
# parameter, the return value and the local have a size.
class Empty(Object):
    pass

def keep(e: Empty) -> Empty:
    return e

def main() -> t.CInt:
    slot: Empty
    return 0
