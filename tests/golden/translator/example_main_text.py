# kestavo-ir: --mode 2
def main() -> int: return 0
