# exit: 0
import t

@t.CVTable
class Entity(Object):
    id: t.CInt
    x: t.CInt

    def update(self) -> t.CInt:
        self.x = self.x + 1
        return self.x

    def describe(self) -> t.CInt:
        printf("entity %d at %d\n", self.id, self.x)
        return 0

    def tick(self) -> t.CInt:
        self.update()
        return self.describe()

class Actor(Entity):
    hp: t.CInt

    @t.CVTable
    def damage(self, amount: t.CInt) -> t.CInt:
        self.hp = self.hp - amount
        return self.hp

    @t.CVTable
    def alive(self) -> t.CInt:
        return self.hp > 0

    def describe(self) -> t.CInt:
        printf("actor %d at %d hp %d alive %d\n", self.id, self.x, self.hp, self.alive())
        return 1

class Tank(Actor):
    armor: t.CInt

    def damage(self, amount: t.CInt) -> t.CInt:
        if amount > self.armor:
            self.hp = self.hp - (amount - self.armor)
        return self.hp

    def update(self) -> t.CInt:
        self.x = self.x + 2
        return self.x

def hit(a: Actor | t.CPtr, amount: t.CInt) -> t.CInt:
    return a.damage(amount)

def main() -> t.CInt:
    e = Entity(1, 0)
    a = Actor(2, 10, 5)
    k = Tank(3, 20, 5, 3)
    world: t.CArray[Entity | t.CPtr, 3]
    world[0] = e
    world[1] = a
    world[2] = k
    for step in range(0, 2):
        for i in range(0, 3):
            world[i].tick()
    hit(a, 4)
    hit(k, 4)
    hit(a, 4)
    printf("after hits: actor hp %d, tank hp %d\n", a.hp, k.hp)
    for i in range(0, 3):
        world[i].describe()
    return 0
