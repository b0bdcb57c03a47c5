# exit: 0
import t


def main() -> int:
	x: t.CInt = 1
	while x < 3:
		x = x + 1
	else:
		x = 0
	return x
