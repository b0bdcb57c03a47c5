def main() -> int:
    e = ""
    s1 = "hi"
    s2 = "hi"
    q = "a\"b\\c\n\t"
    u = "héllo"
    return 0
