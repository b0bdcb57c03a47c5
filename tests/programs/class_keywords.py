# exit: 0
import t

counter: t.CInt = 0

def next_id() -> t.CInt:
    global counter
    counter = counter + 1
    return counter

class Config(Object):
    width: t.CInt = 80
    height: t.CInt = 24
    depth: t.CInt64 = 1
    scale: t.CDouble = 1.5

class Ticket(Object):
    id: t.CInt = next_id()
    price: t.CInt

class Account(Object):
    id: t.CInt
    balance: t.CInt64 = 100

    def __init__(self, id: t.CInt):
        self.id = id
        self.balance = 999

    def show(self) -> t.CInt:
        printf("account %d balance %lld\n", self.id, self.balance)
        return self.id

def volume(w: t.CInt, h: t.CInt, d: t.CInt64) -> t.CInt64:
    printf("volume of %d x %d x %lld\n", w, h, d)
    return w * h * d

def main() -> t.CInt:
    c = Config(height=50, scale=2.0)
    printf("config %d %d %lld %.1f\n", c.width, c.height, c.depth, c.scale)
    d = Config(7, width=9)
    printf("config %d %d\n", d.width, d.height)
    t1 = Ticket(price=5)
    t2 = Ticket(price=6)
    t3 = Ticket()
    printf("tickets %d %d %d, prices %d %d\n", t1.id, t2.id, t3.id, t1.price, t2.price)
    a = Account(7)
    a.show()
    b = Account(id=8)
    b.show()
    printf("%lld\n", volume(2, d=10, h=3))
    return 0
