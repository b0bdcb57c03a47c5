# exit: 1
# A field that holds its own class in place (not behind `| t.CPtr`) would
# give the class no finite size: the compilation stops at the class.
import t

class Node(Object):
    value: t.CInt
    next: Node

def main() -> t.CInt:
    return 0
