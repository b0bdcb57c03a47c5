# exit: 0
import t

def puts(s: t.CPtr) -> t.CInt | t.CExtern:
    pass

def strlen(s: t.CPtr) -> t.CInt64 | t.CExtern:
    pass

def atoi(s: t.CPtr) -> t.CInt | t.CExtern:
    pass

def strcmp(a: t.CPtr, b: t.CPtr) -> t.CInt | t.CExtern:
    pass

def memset(p: t.CPtr, v: t.CInt, n: t.CSizeT) -> t.CPtr | t.CExtern:
    pass

def free(p: t.CPtr) -> t.CVoid | t.CExtern:
    pass

def labs(v: t.CInt64) -> t.CInt64 | t.CExtern:
    pass

def main() -> int:
    puts("hello from puts")
    printf("%lld\n", strlen("abcdef"))
    printf("%d\n", atoi("1234") + 1)
    printf("%d\n", strcmp("abc", "abc"))
    buf: t.CPtr = malloc(16)
    memset(buf, 65, 15)
    buf[15] = 0
    printf("%s\n", buf)
    printf("%lld\n", strlen(buf))
    free(buf)
    printf("%lld\n", labs(-7))
    return 0
