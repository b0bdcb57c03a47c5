class C[T: Bound](Base, metaclass=M):
    pass
