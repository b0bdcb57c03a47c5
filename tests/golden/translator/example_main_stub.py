# kestavo-ir: --mode 1
def main() -> int: return 0
