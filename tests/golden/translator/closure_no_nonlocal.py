import t

limit: t.CInt = 3


def main() -> t.CInt:
    def get():
        return limit

    return get(1, 2)
