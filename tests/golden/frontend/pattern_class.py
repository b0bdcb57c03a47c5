match x:
    case Point(x=0, y=py):
        pass
