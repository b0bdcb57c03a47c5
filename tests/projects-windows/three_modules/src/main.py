import t
import util
from geometry import Point

def main() -> t.CInt:
    p = Point(2, 5)
    printf("sum=%d scaled=%d\n", p.sum(), util.scaled(4))
    return p.sum()
