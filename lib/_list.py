"""The growable list of compiled programs: `list[T]`, specialized per element type.

List literals (`[1, 2, 3]`) and the translator's inline list operations
rely on this layout, six 64-bit words in this order:

    word 0  data       element storage, `capacity` slots of `slot` bytes
    word 1  count      elements in use
    word 2  capacity   slots in the storage (8 at creation)
    word 3  allocator  the memory manager handle the list was made with
    word 4  slot       bytes per element slot (8 unless given)
    word 5  cursor     the next element `__next__` yields

Blocks are taken with `malloc`; a full list doubles into a new block and
the old one is not given back. Method bodies are translated in the module
that uses the specialization, so they call nothing but `malloc`, which every
module declares. `get`, `set` and subscripts do no bounds
check: callers stay below `count`. A slot is a whole number of 8-byte words,
never less than one, because inline element writes store one 8-byte word.
"""
import t, c


class list[T](Object):
    data: t.CPtr
    count: t.CInt64T
    capacity: t.CInt64T
    allocator: t.CPtr
    slot: t.CInt64T
    cursor: t.CInt64T

    def __new__(self, allocator: t.CPtr):
        """Takes the object's own six words."""
        return malloc(48)

    def __init__(self, allocator: t.CPtr, slot: t.CInt64T):
        """An empty list of 8 slots; slot sizes are whole 8-byte words, at least one."""
        if slot < 8:
            slot = 8
        slot = (slot + 7) / 8 * 8
        self.allocator = allocator
        self.slot = slot
        self.capacity = 8
        self.count = 0
        self.cursor = 0
        self.data = malloc(self.capacity * slot)

    def _slot_at(self, i: t.CInt64T) -> t.CPtr:
        """The address of slot `i`."""
        return self.data + i * self.slot

    def _grow(self) -> t.CInt:
        """Doubles the storage, copying the elements into a new block."""
        bigger: t.CPtr = malloc(self.capacity * 2 * self.slot)
        words: t.CInt64T = self.count * self.slot / 8
        src: t.CPtr | t.CInt64T = self.data
        dst: t.CPtr | t.CInt64T = bigger
        i: t.CInt64T = 0
        while i < words:
            dst[i] = src[i]
            i = i + 1
        self.data = bigger
        self.capacity = self.capacity * 2
        return 0

    def append(self, value: T) -> t.CInt:
        """Adds `value` at the end; the whole first word of its slot is written."""
        if self.count == self.capacity:
            self._grow()
        at: t.CPtr = self._slot_at(self.count)
        zero: t.CInt64T = 0
        c.DerefAs(at, zero)
        c.DerefAs(at, value)
        self.count = self.count + 1
        return 0

    def get(self, i: t.CInt64T) -> T:
        """Element `i`."""
        at: T | t.CPtr = self._slot_at(i)
        return at[0]

    def __getitem__(self, i: t.CInt64T) -> T:
        """Element `i`."""
        return self.get(i)

    def set(self, i: t.CInt64T, value: T) -> t.CInt:
        """Replaces element `i`."""
        at: t.CPtr = self._slot_at(i)
        zero: t.CInt64T = 0
        c.DerefAs(at, zero)
        c.DerefAs(at, value)
        return 0

    def __setitem__(self, i: t.CInt64T, value: T) -> t.CInt:
        """Replaces element `i`."""
        return self.set(i, value)

    def pop(self) -> T:
        """Removes the last element and returns it."""
        self.count = self.count - 1
        return self.get(self.count)

    def clear(self) -> t.CInt:
        """Forgets every element; the storage stays."""
        self.count = 0
        return 0

    def __len__(self) -> t.CInt64T:
        """The number of elements."""
        return self.count

    def __iter__(self) -> t.CPtr:
        """Starts a walk from the first element."""
        self.cursor = 0
        return self

    def has_next(self) -> t.CInt:
        """1 while the walk has elements left."""
        return self.cursor < self.count

    def __next__(self) -> T:
        """The next element of the walk."""
        self.cursor = self.cursor + 1
        return self.get(self.cursor - 1)
