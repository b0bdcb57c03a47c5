import t

buf: t.CArray[t.CInt, 0]
