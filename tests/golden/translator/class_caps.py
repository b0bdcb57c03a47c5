# kestavo-ir: --identity 0123456789abcdef
import t

class Wide(Object):
    f0: t.CInt = 0
    f1: t.CInt = 1
    f2: t.CInt = 2
    f3: t.CInt = 3
    f4: t.CInt = 4
    f5: t.CInt = 5
    f6: t.CInt = 6
    f7: t.CInt = 7
    f8: t.CInt = 8
    f9: t.CInt = 9
    f10: t.CInt = 10
    f11: t.CInt = 11
    f12: t.CInt = 12
    f13: t.CInt = 13
    f14: t.CInt = 14
    f15: t.CInt = 15
    f16: t.CInt = 16
    f17: t.CInt = 17
    f18: t.CInt = 18
    f19: t.CInt = 19
    f20: t.CInt = 20
    f21: t.CInt = 21
    f22: t.CInt = 22
    f23: t.CInt = 23
    f24: t.CInt = 24
    f25: t.CInt = 25
    f26: t.CInt = 26
    f27: t.CInt = 27
    f28: t.CInt = 28
    f29: t.CInt = 29
    f30: t.CInt = 30
    f31: t.CInt = 31
    f32: t.CInt = 32
    f33: t.CInt = 33
    f34: t.CInt = 34
    f35: t.CInt = 35
    f36: t.CInt = 36
    f37: t.CInt = 37
    f38: t.CInt = 38
    f39: t.CInt = 39

    @t.CVTable
    def m0(self) -> t.CInt:
        return self.f0

    @t.CVTable
    def m1(self) -> t.CInt:
        return self.f1

    @t.CVTable
    def m2(self) -> t.CInt:
        return self.f2

    @t.CVTable
    def m3(self) -> t.CInt:
        return self.f3

    @t.CVTable
    def m4(self) -> t.CInt:
        return self.f4

    @t.CVTable
    def m5(self) -> t.CInt:
        return self.f5

    @t.CVTable
    def m6(self) -> t.CInt:
        return self.f6

    @t.CVTable
    def m7(self) -> t.CInt:
        return self.f7

    @t.CVTable
    def m8(self) -> t.CInt:
        return self.f8

    @t.CVTable
    def m9(self) -> t.CInt:
        return self.f9

    @t.CVTable
    def m10(self) -> t.CInt:
        return self.f10

    @t.CVTable
    def m11(self) -> t.CInt:
        return self.f11

    @t.CVTable
    def m12(self) -> t.CInt:
        return self.f12

    @t.CVTable
    def m13(self) -> t.CInt:
        return self.f13

    @t.CVTable
    def m14(self) -> t.CInt:
        return self.f14

    @t.CVTable
    def m15(self) -> t.CInt:
        return self.f15

    @t.CVTable
    def m16(self) -> t.CInt:
        return self.f16

    @t.CVTable
    def m17(self) -> t.CInt:
        return self.f17

    @t.CVTable
    def m18(self) -> t.CInt:
        return self.f18

    @t.CVTable
    def m19(self) -> t.CInt:
        return self.f19

    @t.CVTable
    def m20(self) -> t.CInt:
        return self.f20

    @t.CVTable
    def m21(self) -> t.CInt:
        return self.f21

    @t.CVTable
    def m22(self) -> t.CInt:
        return self.f22

    @t.CVTable
    def m23(self) -> t.CInt:
        return self.f23

    @t.CVTable
    def m24(self) -> t.CInt:
        return self.f24

    @t.CVTable
    def m25(self) -> t.CInt:
        return self.f25

    @t.CVTable
    def m26(self) -> t.CInt:
        return self.f26

    @t.CVTable
    def m27(self) -> t.CInt:
        return self.f27

    @t.CVTable
    def m28(self) -> t.CInt:
        return self.f28

    @t.CVTable
    def m29(self) -> t.CInt:
        return self.f29

    @t.CVTable
    def m30(self) -> t.CInt:
        return self.f30

    @t.CVTable
    def m31(self) -> t.CInt:
        return self.f31

    @t.CVTable
    def m32(self) -> t.CInt:
        return self.f32

    @t.CVTable
    def m33(self) -> t.CInt:
        return self.f33

    @t.CVTable
    def m34(self) -> t.CInt:
        return self.f34

    @t.CVTable
    def m35(self) -> t.CInt:
        return self.f35

    @t.CVTable
    def m36(self) -> t.CInt:
        return self.f6

    @t.CVTable
    def m37(self) -> t.CInt:
        return self.f7

    @t.CVTable
    def m38(self) -> t.CInt:
        return self.f8

    @t.CVTable
    def m39(self) -> t.CInt:
        return self.f9

    @t.CVTable
    def m40(self) -> t.CInt:
        return self.f10

    @t.CVTable
    def m41(self) -> t.CInt:
        return self.f11

    @t.CVTable
    def m42(self) -> t.CInt:
        return self.f12

    @t.CVTable
    def m43(self) -> t.CInt:
        return self.f13

    @t.CVTable
    def m44(self) -> t.CInt:
        return self.f14

    @t.CVTable
    def m45(self) -> t.CInt:
        return self.f15

    @t.CVTable
    def m46(self) -> t.CInt:
        return self.f16

    @t.CVTable
    def m47(self) -> t.CInt:
        return self.f17

class Wider(Wide):
    extra: t.CInt64

    def m35(self) -> t.CInt:
        return self.f39

    def m48(self) -> t.CInt:
        return self.f0

class Widest(Wider):
    pass

class AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha(Object):
    a: t.CInt

    def get(self) -> t.CInt:
        return self.a

class AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta(Object):
    b: t.CInt64

    def get(self) -> t.CInt64:
        return self.b

def main() -> t.CInt:
    w = Widest()
    x = AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha()
    y = AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta()
    return w.m31() + w.m35() + w.m48() + x.get()
