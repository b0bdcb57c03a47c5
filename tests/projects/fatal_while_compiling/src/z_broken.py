import t
import nothere

def z() -> t.CInt:
    return nothere.f()
