import t
import a_many

def main() -> t.CInt:
    return a_many.f1(1)
