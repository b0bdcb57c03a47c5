match x:
    case _:
        pass
    case None:
        pass
