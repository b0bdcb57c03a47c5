# exit: 0
import t

scale: t.CInt = 10

class Scaled[T](Object):
    value: T

    def scaled(self) -> T:
        return self.value * scale

# The first use of Scaled[t.CInt64] is inside a function whose parameter and
# local carry the names the method reads from the module.
def use(value: t.CInt64, scale: t.CInt) -> t.CInt64:
    s = Scaled[t.CInt64]()
    s.value = value
    return s.scaled() + scale

def main() -> t.CInt:
    printf("%lld\n", use(4, 1))
    return 0
