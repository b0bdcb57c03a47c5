match x:
    case Color.RED:
        pass
    case -1:
        pass
