Traceback (most recent call last):
  File "tests/golden/translator/asm_unknown_descriptor.py", line 7
        c.Asm(f"push {c.AsmInp(y, t.REG_XYZ)}")
SyntaxError: c.Asm: 未知的操作数约束描述符
