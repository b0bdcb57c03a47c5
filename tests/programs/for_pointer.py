# exit: 0
import t

def count_vowels(s: t.CPtr) -> int:
    n = 0
    for ch in s:
        if ch == 97 or ch == 101 or ch == 105 or ch == 111 or ch == 117:
            n += 1
    return n

def main() -> int:
    text: t.CPtr = "kestavo compiles python"
    length = 0
    for c in text:
        length += 1
    printf("%d %d\n", length, count_vowels(text))
    for c in "abc":
        printf("%c", c)
    printf("\n")
    return 0
