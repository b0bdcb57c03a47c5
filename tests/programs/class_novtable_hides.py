# exit: 0
import t

class Base(Object):
    id: t.CInt = 1

    @t.CVTable
    def who(self) -> t.CInt:
        printf("base who\n")
        return 1

    def ask(self) -> t.CInt:
        return self.who()

class Quiet(Base):
    @t.NoVTable
    def who(self) -> t.CInt:
        printf("quiet who\n")
        return 2

    def me(self) -> t.CInt:
        return self.who()

class QuietChild(Quiet):
    pass

def through_base(b: Base | t.CPtr) -> t.CInt:
    return b.who()

def main() -> t.CInt:
    q = Quiet()
    q.who()
    q.me()
    q.ask()
    through_base(q)
    k = QuietChild()
    k.who()
    through_base(k)
    return 0
