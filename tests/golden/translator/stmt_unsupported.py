def f(a: int) -> int:
    try:
        a = 1
    except:
        a = 2
    del a
    assert a
    return 0
