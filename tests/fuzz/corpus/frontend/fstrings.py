name = "x"
print(f"{name!r:>10} and {1 + 2} {{braces}} {f'{name}'}")
print(F'''{
    name
}''', rf"{name}\d", f"{name=}", f"{x:{width}.{prec}}")
