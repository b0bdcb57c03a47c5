import t
import tally
from shapes import Point

def main() -> t.CInt:
    p = Point(2, 5)
    printf("sum=%d y=%d count=%d\n", p.sum(), p.y, tally.count())
    return 0
