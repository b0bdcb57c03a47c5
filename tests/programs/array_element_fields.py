# exit: 0
# Fields of structs held in arrays, stored and read through the element
# (`arr[1].k = 5` was "attribute ptr is None"), in a local array and in an
# array field, and a nested struct inside an element.
import t


class P(CStruct):
    k: t.CInt
    j: t.CInt


class Box(CStruct):
    p: P
    n: t.CInt64


class Q(CStruct):
    ps: t.CArray[P, 3]


def main() -> t.CInt:
    arr: t.CArray[P, 4]
    arr[1].k = 5
    arr[2].j = arr[1].k + 1
    for i in range(4):
        arr[i].k = i * 10
    q = Q()
    q.ps[2].k = 7
    q.ps[q.ps[2].k - 6].j = 8
    boxes: t.CArray[Box, 2]
    boxes[1].p.j = 9
    boxes[1].n = 4294967296
    printf("%d %d %d %d\n", arr[1].k, arr[2].j, arr[3].k, q.ps[2].k)
    printf("%d %d %lld\n", q.ps[1].j, boxes[1].p.j, boxes[1].n)
    return 0
