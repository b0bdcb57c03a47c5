import t
import mathx

def scaled(v: t.CInt) -> t.CInt:
    return mathx.triple(v) + 1
