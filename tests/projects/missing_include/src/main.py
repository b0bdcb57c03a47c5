import t
import nothere

def main() -> t.CInt:
    return nothere.f()
