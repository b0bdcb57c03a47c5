# The entry module: builds shapes from the geometry module, prints them with
# the report module and adds up a list of their areas.
import t
import report
from geometry import Rect, Triangle


def main() -> t.CInt:
    pool: t.CPtr = None  # the allocator handle list literals are made with
    r = Rect(3, 4)
    tri = Triangle(6, 5)
    areas = [report.describe("rect", r), report.describe("triangle", tri)]
    areas.append(10)
    total: t.CInt = 0
    i: t.CInt = 0
    while i < areas.__len__():
        total = total + areas[i]
        i = i + 1
    printf("%d areas, total %d\n", t.CInt(areas.__len__()), total)
    return 0
