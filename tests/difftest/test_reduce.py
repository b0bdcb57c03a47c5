"""The reducer of tests/difftest/reduce.py on a planted fault.

The fault is a stand-in that needs no compiler: a program "mismatches"
while its text holds an exclusive or (what a compiler that miscompiled `^`
would get wrong). The reduced programs must keep the fault, be small, and
still be valid twins: built by kestavo (KESTAVO, default build/kestavo) and
clang-19, they print the same.
"""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import gen  # noqa: E402
import reduce  # noqa: E402

KESTAVO = os.environ.get("KESTAVO", os.path.join(HERE, "..", "..", "build", "kestavo"))


def has_xor(program):
    return " ^ " in gen.render(program)[1]


def statements(program):
    return sum(len(body) for body in reduce.bodies(program))


def run_both(program):
    """(kestavo's output, clang's output) of the program's two texts."""
    py, c = gen.render(program)
    with tempfile.TemporaryDirectory() as d:
        for name, text in (("prog.py", py), ("prog.c", c)):
            with open(os.path.join(d, name), "w") as f:
                f.write(text)
        subprocess.run(["clang-19", "-w", "-o", "ref", "prog.c"], cwd=d, check=True)
        subprocess.run([KESTAVO, "--src", "prog.py"], cwd=d, check=True, capture_output=True)
        return [subprocess.run([os.path.join(d, exe)], capture_output=True, text=True).stdout
                for exe in ("prog", "ref")]


def assigns_in_main(program):
    return has_xor(program) and any(s[0] == "assign" for s in program["body"])


def seeds(interesting, count):
    """The first `count` seeds whose programs hold the fault."""
    return [seed for seed in range(1, 100) if interesting(gen.generate(seed))][:count]


class PlantedXor(unittest.TestCase):
    def reduced(self, seed, interesting=has_xor):
        program = gen.generate(seed)
        small, trials = reduce.reduce(program, interesting)
        self.assertGreater(trials, 0)
        return program, small

    def test_a_few_statements_and_nodes_remain(self):
        for seed in seeds(has_xor, 4):
            with self.subTest(seed=seed):
                program, small = self.reduced(seed)
                self.assertTrue(has_xor(small))
                self.assertLessEqual(statements(small), 2)
                self.assertLessEqual(len([e for e in reduce.expressions(small) if e.value is None]), 4)
                self.assertLess(len(gen.render(small)[0]), len(gen.render(program)[0]) / 3)

    def test_unused_declarations_go(self):
        _, small = self.reduced(seeds(has_xor, 1)[0])
        self.assertFalse(small["funcs"] and small["classes"])
        for what, name in reduce.declarations(small):
            self.assertFalse(reduce.unused(small, name) and what != "classes", name)

    def test_reduced_twins_still_mean_the_same(self):
        for seed in seeds(assigns_in_main, 2):
            with self.subTest(seed=seed):
                # The xor and an assignment in main, which prints.
                _, small = self.reduced(seed, assigns_in_main)
                ours, clang = run_both(small)
                self.assertEqual(ours, clang)
                self.assertIn("=", ours)

    def test_literals_shrink_toward_zero(self):
        node = gen.literal("i64", -1000)
        self.assertEqual([e.value for e in reduce.replacements(node)], [0, 1, -500])
        self.assertEqual((node.py, node.c), ("t.CInt64((-1000))", "((-1000LL))"))
        self.assertEqual(gen.literal("i32", -(1 << 31)).c, "(-2147483647 - 1)")
        self.assertEqual(gen.literal("i64", -(1 << 63)).c, "((-9223372036854775807LL - 1))")


if __name__ == "__main__":
    unittest.main()
