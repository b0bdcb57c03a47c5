# exit: 0
import t

class Math(Object):
    def twice(self, x: t.CInt) -> t.CInt:
        return x * 2

@t.CVTable
class Speaker(Object):
    def speak(self) -> t.CInt:
        printf("...\n")
        return 0

    def greet(self) -> t.CInt:
        printf("hello, ")
        return self.speak()

class Cat(Speaker):
    lives: t.CInt = 9

    def speak(self) -> t.CInt:
        printf("meow (%d lives)\n", self.lives)
        return self.lives

class Empty(Object):
    pass

def main() -> t.CInt:
    m = Math()
    printf("%d\n", m.twice(21))
    s = Speaker()
    s.greet()
    k = Cat()
    k.greet()
    printf("%lld %lld\n", Speaker.__sizeof__(), Cat.__sizeof__())
    return 0
