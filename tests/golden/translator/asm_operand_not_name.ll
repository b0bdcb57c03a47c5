Traceback (most recent call last):
  File "tests/golden/translator/asm_operand_not_name.py", line 12
        c.Asm(f"mov {c.AsmOut(b.v, t.OUTPUT_REG)}, {c.AsmInp(y, t.REG_ANY)}")
SyntaxError: c.Asm: c.AsmOut 的第一个参数必须是已定义的变量名
