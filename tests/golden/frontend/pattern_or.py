match x:
    case 0 | 1 | 2:
        pass
