# exit: 1
# A module variable and a function of one name would both be the symbol
# @count: the compilation stops at the variable.
import t

def count() -> t.CInt:
    return 1

count: t.CInt = 0

def main() -> t.CInt:
    return count()
