def f(obj: int) -> int:
    print("a\n")
    obj.print("b\n")
    fmt = "c"
    printf(fmt, obj)
    return 0
