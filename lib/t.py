"""The machine types and markers of the dialect: every name spelled `t.NAME`.

The compiler knows these names by their spelling and never reads this
module; it is here for readers, editors and CPython. A module must still
`import t` for `t.` annotations to act.

Under CPython (this directory on PYTHONPATH, or `scripts/run-cpython app.py`)
the integer types behave as `int` and the floating types as `float` (no
wrapping at their width), pointer types hold `None` or an object,
`t.CArray[T, N]` fields start as lists of N zeros, `Object` classes take
positional and keyword field values and start every field at its default or
zero, and `CEnum` members count up like the compiler's. Importing `t` or `c`
also makes the names the compiler knows without an import (`Object`,
`CEnum`, `CVTable`, ..., `printf`) built-ins, so a program that uses no
pointer intrinsics runs unchanged.

The definitions sit under `if True:` because the compiler emits nothing for
such a module-level statement.
"""

if True:
    _builtins = __import__("builtins")

    # ---- integer types: i8 ----

    class CChar(int):
        """C `char`: 8-bit integer (i8)."""

    class CInt8T(CChar):
        """C `int8_t`: 8-bit integer (i8)."""

    class CUInt8T(CChar):
        """C `uint8_t`: 8-bit integer (i8); comparisons stay signed."""

    class CUnsignedChar(CChar):
        """C `unsigned char`: 8-bit integer (i8)."""

    class CBool(CChar):
        """C `bool`: 8-bit integer (i8)."""

    class BYTE(CChar):
        """Windows `BYTE`: 8-bit integer (i8)."""

    class TCHAR(CChar):
        """Windows `TCHAR` (ANSI build): 8-bit integer (i8)."""

    class INT8(CChar):
        """Windows `INT8`: 8-bit integer (i8)."""

    class UINT8(CChar):
        """Windows `UINT8`: 8-bit integer (i8)."""

    class CHAR8(CChar):
        """8-bit character (i8)."""

    class i8(CChar):
        """8-bit integer (i8)."""

    class u8(CChar):
        """Unsigned 8-bit integer (i8)."""

    class int8_t(CChar):
        """C `int8_t`: 8-bit integer (i8)."""

    class uint8_t(CChar):
        """C `uint8_t`: 8-bit integer (i8)."""

    class char8_t(CChar):
        """C `char8_t`: 8-bit character (i8)."""

    class _Bool(CChar):
        """C `_Bool`: 8-bit integer (i8)."""

    # ---- integer types: i16 ----

    class CShort(int):
        """C `short`: 16-bit integer (i16)."""

    class CInt16T(CShort):
        """C `int16_t`: 16-bit integer (i16)."""

    class CUInt16T(CShort):
        """C `uint16_t`: 16-bit integer (i16); comparisons stay signed."""

    class CUnsignedShort(CShort):
        """C `unsigned short`: 16-bit integer (i16)."""

    class WORD(CShort):
        """Windows `WORD`: 16-bit integer (i16)."""

    class SHORT(CShort):
        """Windows `SHORT`: 16-bit integer (i16)."""

    class USHORT(CShort):
        """Windows `USHORT`: 16-bit integer (i16)."""

    class WCHAR(CShort):
        """Windows `WCHAR`: 16-bit character (i16)."""

    class INT16(CShort):
        """Windows `INT16`: 16-bit integer (i16)."""

    class UINT16(CShort):
        """Windows `UINT16`: 16-bit integer (i16)."""

    class CHAR16(CShort):
        """16-bit character (i16)."""

    class i16(CShort):
        """16-bit integer (i16)."""

    class u16(CShort):
        """Unsigned 16-bit integer (i16)."""

    class int16_t(CShort):
        """C `int16_t`: 16-bit integer (i16)."""

    class uint16_t(CShort):
        """C `uint16_t`: 16-bit integer (i16)."""

    class wchar_t(CShort):
        """C `wchar_t` (Windows width): 16-bit character (i16)."""

    class char16_t(CShort):
        """C `char16_t`: 16-bit character (i16)."""

    # ---- integer types: i32 ----

    class CInt(int):
        """C `int`: 32-bit integer (i32)."""

    class CInt32T(CInt):
        """C `int32_t`: 32-bit integer (i32)."""

    class CUInt32T(CInt):
        """C `uint32_t`: 32-bit integer (i32); comparisons stay signed."""

    class CUnsigned(CInt):
        """C `unsigned`: 32-bit integer (i32)."""

    class CUnsignedInt(CInt):
        """C `unsigned int`: 32-bit integer (i32)."""

    class INT(CInt):
        """Windows `INT`: 32-bit integer (i32)."""

    class BOOL(CInt):
        """Windows `BOOL`: 32-bit integer (i32)."""

    class UINT(CInt):
        """Windows `UINT`: 32-bit integer (i32)."""

    class DWORD(CInt):
        """Windows `DWORD`: 32-bit integer (i32)."""

    class FSIZE_t(CInt):
        """FatFs `FSIZE_t`: 32-bit file size (i32)."""

    class LBA_t(CInt):
        """FatFs `LBA_t`: 32-bit sector number (i32)."""

    class INT32(CInt):
        """Windows `INT32`: 32-bit integer (i32)."""

    class UINT32(CInt):
        """Windows `UINT32`: 32-bit integer (i32)."""

    class CHAR32(CInt):
        """32-bit character (i32)."""

    class i32(CInt):
        """32-bit integer (i32)."""

    class u32(CInt):
        """Unsigned 32-bit integer (i32)."""

    class int32_t(CInt):
        """C `int32_t`: 32-bit integer (i32)."""

    class uint32_t(CInt):
        """C `uint32_t`: 32-bit integer (i32)."""

    class char32_t(CInt):
        """C `char32_t`: 32-bit character (i32)."""

    # ---- integer types: i64 ----

    class CInt64(int):
        """64-bit integer (i64)."""

    class CLong(CInt64):
        """C `long` (LP64 width): 64-bit integer (i64)."""

    class CLongLong(CInt64):
        """C `long long`: 64-bit integer (i64)."""

    class CInt64T(CInt64):
        """C `int64_t`: 64-bit integer (i64)."""

    class CUInt64T(CInt64):
        """C `uint64_t`: 64-bit integer (i64); comparisons stay signed."""

    class CUnsignedLong(CInt64):
        """C `unsigned long`: 64-bit integer (i64)."""

    class CUnsignedLongLong(CInt64):
        """C `unsigned long long`: 64-bit integer (i64)."""

    class CSizeT(CInt64):
        """C `size_t`: 64-bit size (i64)."""

    class CIntPtrT(CInt64):
        """C `intptr_t`: pointer-sized integer (i64)."""

    class CUIntPtrT(CInt64):
        """C `uintptr_t`: pointer-sized integer (i64)."""

    class CPtrDiffT(CInt64):
        """C `ptrdiff_t`: pointer difference (i64)."""

    class QWORD(CInt64):
        """Windows `QWORD`: 64-bit integer (i64)."""

    class LONGLONG(CInt64):
        """Windows `LONGLONG`: 64-bit integer (i64)."""

    class ULONGLONG(CInt64):
        """Windows `ULONGLONG`: 64-bit integer (i64)."""

    class LONG(CInt64):
        """`LONG`, 64 bits wide here (i64), unlike Windows' 32."""

    class ULONG(CInt64):
        """`ULONG`, 64 bits wide here (i64), unlike Windows' 32."""

    class INT64(CInt64):
        """Windows `INT64`: 64-bit integer (i64)."""

    class UINT64(CInt64):
        """Windows `UINT64`: 64-bit integer (i64)."""

    class i64(CInt64):
        """64-bit integer (i64)."""

    class u64(CInt64):
        """Unsigned 64-bit integer (i64)."""

    class SIZE_T(CInt64):
        """Windows `SIZE_T`: 64-bit size (i64)."""

    class SSIZE_T(CInt64):
        """Windows `SSIZE_T`: signed 64-bit size (i64)."""

    class PTRDIFF_T(CInt64):
        """`PTRDIFF_T`: pointer difference (i64)."""

    class int64_t(CInt64):
        """C `int64_t`: 64-bit integer (i64)."""

    class uint64_t(CInt64):
        """C `uint64_t`: 64-bit integer (i64)."""

    class size_t(CInt64):
        """C `size_t`: 64-bit size (i64)."""

    class ssize_t(CInt64):
        """POSIX `ssize_t`: signed 64-bit size (i64)."""

    class ptrdiff_t(CInt64):
        """C `ptrdiff_t`: pointer difference (i64)."""

    class intptr_t(CInt64):
        """C `intptr_t`: pointer-sized integer (i64)."""

    class uintptr_t(CInt64):
        """C `uintptr_t`: pointer-sized integer (i64)."""

    # ---- floating types ----

    class CFloat(float):
        """C `float`: 32-bit floating point (float)."""

    class FLOAT(CFloat):
        """Windows `FLOAT`: 32-bit floating point (float)."""

    class CDouble(float):
        """C `double`: 64-bit floating point (double)."""

    class DOUBLE(CDouble):
        """Windows `DOUBLE`: 64-bit floating point (double)."""

    # ---- void and pointers ----

    class CVoid:
        """C `void`: no value; a parameter annotated `t.CVoid` is no parameter."""

    class CPtr:
        """Untyped pointer (i8*); `P | t.CPtr` points to a `P`, `t.CPtr(x)` casts."""

        def __new__(cls, value=None, *pointer):
            return value

    class BYTEPTR(CPtr):
        """Pointer to bytes (i8*)."""

    class CHARLIST(CPtr):
        """Pointer to characters (i8*)."""

    class CHARPTR(CPtr):
        """Pointer to characters (i8*)."""

    class VOIDPTR(CPtr):
        """Untyped pointer (i8*)."""

    class INT8PTR(CPtr):
        """Pointer to 8-bit integers (i8*)."""

    class UINT8PTR(CPtr):
        """Pointer to 8-bit integers (i8*)."""

    class CHAR8PTR(CPtr):
        """Pointer to 8-bit characters (i8*)."""

    class SHORTPTR(CPtr):
        """Pointer to 16-bit integers (i16*)."""

    class USHORTPTR(CPtr):
        """Pointer to 16-bit integers (i16*)."""

    class WCHARPTR(CPtr):
        """Pointer to 16-bit characters (i16*)."""

    class INT16PTR(CPtr):
        """Pointer to 16-bit integers (i16*)."""

    class UINT16PTR(CPtr):
        """Pointer to 16-bit integers (i16*)."""

    class CHAR16PTR(CPtr):
        """Pointer to 16-bit characters (i16*)."""

    class INTPTR(CPtr):
        """Pointer to 32-bit integers (i32*), not a pointer-sized integer."""

    class UINTPTR(CPtr):
        """Pointer to 32-bit integers (i32*), not a pointer-sized integer."""

    class INT32PTR(CPtr):
        """Pointer to 32-bit integers (i32*)."""

    class UINT32PTR(CPtr):
        """Pointer to 32-bit integers (i32*)."""

    class CHAR32PTR(CPtr):
        """Pointer to 32-bit characters (i32*)."""

    class INT64PTR(CPtr):
        """Pointer to 64-bit integers (i64*)."""

    class UINT64PTR(CPtr):
        """Pointer to 64-bit integers (i64*)."""

    class _ArrayType:
        """The type `t.CArray[T, N]` stands for: N elements of T, or a pointer to T."""

        def __init__(self, element, count):
            self.element = element
            self.count = count

        def __or__(self, other):
            return CPtr

        def __ror__(self, other):
            return CPtr

    class CArray:
        """Fixed array `t.CArray[T, N]` ([N x T]); `t.CArray[T]` and `t.CArray[T, None]` point to T."""

        def __class_getitem__(cls, key):
            element, count = key if isinstance(key, tuple) else (key, None)
            return _ArrayType(element, count)

    # ---- markers ----

    def _decorated(cls, args, keywords):
        """What a marker used as a decorator (`@t.CVTable`) returns: the function or class itself."""
        if cls in _DECORATORS and len(args) == 1 and not keywords and callable(args[0]):
            return args[0]
        return None

    class _Marker:
        """A marker is a base class, a decorator or a `|` operand."""

        def __new__(cls, *args, **keywords):
            return _decorated(cls, args, keywords) or super().__new__(cls)

    class CDefine(_Marker):
        """`N: t.CDefine = 16` is a compile-time integer constant (usable as a `t.CArray` count)."""

    class CExtern(_Marker):
        """`-> T | t.CExtern`: a C function declared here and defined elsewhere, under its plain name."""

    class CExport(_Marker):
        """`-> T | t.CExport`: defined here and exported under its plain name."""

    class State(_Marker):
        """`-> t.State`: declared only, void unless a type is given, exported under its plain name."""

    def _zero_of(annotation):
        """The value a field of this annotation starts with under CPython."""
        if isinstance(annotation, type) and issubclass(annotation, (int, float)):
            return annotation(0)
        if isinstance(annotation, _ArrayType):
            if annotation.count is None:
                return None
            return [_zero_of(annotation.element) for _ in range(annotation.count)]
        if isinstance(annotation, type) and issubclass(annotation, Object):
            return annotation()
        return None

    def _fields_of(cls):
        """Field names and annotations, the parents' first, as the compiler lays them out."""
        fields = {}
        for klass in reversed(cls.__mro__):
            for name, annotation in vars(klass).get("__annotations__", {}).items():
                if name not in ("__provides__", "__requires__", "__require_must__"):
                    fields[name] = annotation
        return fields

    class Object(_Marker):
        """Base of a class laid out as a flat struct; `X(a, b)` and `X(f=v)` fill fields in order or by name."""

        def __new__(cls, *args, **keywords):
            decorated = _decorated(cls, args, keywords)
            if decorated:
                return decorated
            instance = super().__new__(cls)
            for name, annotation in _fields_of(cls).items():
                setattr(instance, name, getattr(cls, name) if hasattr(cls, name) else _zero_of(annotation))
            return instance

        def __init__(self, *args, **keywords):
            for name, value in zip(_fields_of(type(self)), args):
                setattr(self, name, value)
            for name, value in keywords.items():
                setattr(self, name, value)

    class CStruct(Object):
        """Base marking a plain C struct."""

    class CVTable(Object):
        """Base or decorator: the class, or the method, dispatches through a virtual table."""

    class NoVTable(_Marker):
        """Decorator: the class gets no virtual-table slot, or the method takes none."""

    class CUnion(Object):
        """Base of a union: one storage as large as its largest member, read as any member."""

    _DECORATORS = (CVTable, NoVTable)

    class _EnumMeta(type):
        """Gives `CEnum` members their values: written ones, else one more than the last."""

        def __new__(mcs, name, bases, namespace):
            value = 0
            for member in namespace.get("__annotations__", {}):
                value = namespace.get(member, value)
                namespace[member] = value
                value = value + 1
            return super().__new__(mcs, name, bases, namespace)

    class CEnum(int, metaclass=_EnumMeta):
        """Base of an enum: annotated members are integer constants counting up from 0."""

    class Enum(CEnum):
        """Base of an enum, as `CEnum`."""

    class REnum(CEnum):
        """Base of an enum, as `CEnum`."""

    # ---- inline assembly descriptors (`t.NAME` or `t.ASM_DESCR.NAME`) ----

    REG_ANY = "r"
    """Operand in any general register ("r")."""
    REG_EAX = REG_RAX = "a"
    """Operand in eax / rax ("a")."""
    REG_EBX = REG_RBX = "b"
    """Operand in ebx / rbx ("b")."""
    REG_ECX = REG_RCX = "c"
    """Operand in ecx / rcx ("c")."""
    REG_EDX = REG_RDX = "d"
    """Operand in edx / rdx ("d")."""
    REG_ESI = REG_RSI = "S"
    """Operand in esi / rsi ("S")."""
    REG_EDI = REG_RDI = "D"
    """Operand in edi / rdi ("D")."""
    INPUT_REG = "r"
    """Input in any general register ("r")."""
    INPUT_MEM = "m"
    """Input in memory ("m")."""
    INPUT_EAX = INPUT_RAX = "a"
    """Input in eax / rax ("a")."""
    INPUT_EBX = INPUT_RBX = "b"
    """Input in ebx / rbx ("b")."""
    INPUT_ECX = INPUT_RCX = "c"
    """Input in ecx / rcx ("c")."""
    INPUT_EDX = INPUT_RDX = "d"
    """Input in edx / rdx ("d")."""
    INPUT_ESI = INPUT_RSI = "S"
    """Input in esi / rsi ("S")."""
    INPUT_EDI = INPUT_RDI = "D"
    """Input in edi / rdi ("D")."""
    OUTPUT_REG = "=r"
    """Output in any general register ("=r")."""
    OUTPUT_MEM = "=m"
    """Output in memory ("=m")."""
    OUTPUT_EAX = OUTPUT_RAX = "=a"
    """Output in eax / rax ("=a")."""
    OUTPUT_EBX = OUTPUT_RBX = "=b"
    """Output in ebx / rbx ("=b")."""
    OUTPUT_ECX = OUTPUT_RCX = "=c"
    """Output in ecx / rcx ("=c")."""
    OUTPUT_EDX = OUTPUT_RDX = "=d"
    """Output in edx / rdx ("=d")."""
    OUTPUT_ESI = OUTPUT_RSI = "=S"
    """Output in esi / rsi ("=S")."""
    OUTPUT_EDI = OUTPUT_RDI = "=D"
    """Output in edi / rdi ("=D")."""
    CLOBBER_MEMORY = "memory"
    """The assembly writes memory ("memory")."""
    CLOBBER_CC = "cc"
    """The assembly changes the flags ("cc")."""
    CLOBBER_RAX, CLOBBER_RBX, CLOBBER_RCX, CLOBBER_RDX = "rax", "rbx", "rcx", "rdx"
    """The assembly changes rax / rbx / rcx / rdx."""
    CLOBBER_RSI, CLOBBER_RDI, CLOBBER_RBP, CLOBBER_RSP = "rsi", "rdi", "rbp", "rsp"
    """The assembly changes rsi / rdi / rbp / rsp."""
    CLOBBER_R8, CLOBBER_R9, CLOBBER_R10, CLOBBER_R11 = "r8", "r9", "r10", "r11"
    """The assembly changes r8 to r11."""
    CLOBBER_R12, CLOBBER_R13, CLOBBER_R14, CLOBBER_R15 = "r12", "r13", "r14", "r15"
    """The assembly changes r12 to r15."""
    CLOBBER_EAX, CLOBBER_EBX, CLOBBER_ECX, CLOBBER_EDX = "eax", "ebx", "ecx", "edx"
    """The assembly changes eax / ebx / ecx / edx."""
    CLOBBER_ESI, CLOBBER_EDI = "esi", "edi"
    """The assembly changes esi / edi."""
    CLOBBER_AX, CLOBBER_CX, CLOBBER_DX, CLOBBER_SI, CLOBBER_DI = "ax", "cx", "dx", "si", "di"
    """The assembly changes ax / cx / dx / si / di."""

    class ASM_DESCR:
        """The assembly descriptors again, as `t.ASM_DESCR.NAME`."""

    for _name, _value in list(globals().items()):
        if _name.split("_")[0] in ("REG", "INPUT", "OUTPUT", "CLOBBER"):
            setattr(ASM_DESCR, _name, _value)

    # ---- names the compiler knows without an import ----

    for _name in ("Object", "CStruct", "CVTable", "NoVTable", "CUnion", "CEnum", "Enum", "REnum"):
        setattr(_builtins, _name, globals()[_name])
    __import__("c")  # installs `printf`
