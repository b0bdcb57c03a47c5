# A specialization named where its parameter is unbound resolves once, without looping.
import t

class Node[T](Object):
    value: T
    next: Node[T] | t.CPtr

def main() -> t.CInt:
    cursor: Node[T]
    return 0
