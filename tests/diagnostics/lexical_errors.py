# exit: 1
import t


def main() -> t.CInt:
    price: t.CInt = 5 $ 3
    name = 'unterminated
    return 0
