def main() -> int:
    return geo.area(3)
