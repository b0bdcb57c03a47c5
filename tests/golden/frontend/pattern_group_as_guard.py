match x:
    case (a, b) as pair if a > b:
        pass
