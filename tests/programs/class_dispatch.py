# exit: 0
import t

def speak(a: Animal | t.CPtr) -> t.CInt:
    return a.sound()

class Animal(Object):
    legs: t.CInt = 4

    @t.CVTable
    def sound(self) -> t.CInt:
        printf("...\n")
        return 0

    def describe(self) -> t.CInt:
        printf("%d legs: ", self.legs)
        return self.sound()

class Dog(Animal):
    def sound(self) -> t.CInt:
        printf("woof\n")
        return 1

class Puppy(Dog):
    def sound(self) -> t.CInt:
        printf("yip\n")
        return 2

def main() -> t.CInt:
    a = Animal()
    d = Dog()
    p = Puppy()
    a.describe()
    d.describe()
    p.describe()
    speak(d)
    speak(p)
    return 0
