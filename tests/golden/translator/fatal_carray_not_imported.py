def main() -> int:
    return 0
buf: t.CArray[t.CInt, 4]
