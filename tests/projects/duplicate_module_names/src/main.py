import t
import util

def main() -> t.CInt:
    return util.f()
