match x:
    case [first, *rest]:
        pass
    case [*_]:
        pass
