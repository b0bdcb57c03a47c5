# kestavo-ir: --triple x86_64-pc-windows-msvc
def main() -> int: return 0
