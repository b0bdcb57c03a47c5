match x:
    case {"k": v, **others}:
        pass
