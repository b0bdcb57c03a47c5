# exit: 1
# A method's first parameter is its receiver whatever it is called; a later
# parameter named self would be a second receiver in the IR.
import t


class Shape(Object):
    sides: t.CInt = 0

    def area(me, self) -> t.CInt:
        return 0


def main() -> t.CInt:
    return 0
