"""The decimal arithmetic held to Python's decimal module, case by case: random operands and
rules (half-way cases, long quotients, zeros, signs, huge and tiny values) and whole
interpolations in the loop's order. Usage: DecimalReference.py CASES SEED DRIVER [ARGS...]
(the driver's command, an emulator before it where the build is for another machine)."""
import os
import random
import subprocess
import sys
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rules_reference import WIDE, divided, rounded  # noqa: E402

cases = int(sys.argv[1])
rng = random.Random(int(sys.argv[2]))
driver = sys.argv[3:]
def operand():
    shape = rng.random()
    if shape < 0.1:
        return "0"
    digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 20))).lstrip("0") or "7"
    if shape < 0.3:  # a half-way digit pattern
        digits = digits[: rng.randint(1, 8)] + "5" + "0" * rng.randint(0, 4)
    sign = rng.choice(["", "-"])
    exponent = rng.choice([0, 0, 0, rng.randint(-30, 30), rng.randint(-300, 300)])
    return f"{sign}{digits}E{exponent}"


def spelling():
    if rng.random() < 0.5:
        return f"{rng.choice(['round', 'chop'])}:{rng.randint(2, 15)}"
    return f"{rng.choice(['decimals', 'decimals-chop'])}:{rng.randint(0, 12)}"


def work(spelling, x, rows):
    r = lambda v: rounded(v, spelling)
    x = r(Decimal(x))
    xs = [r(Decimal(a)) for a, _ in rows]
    ys = [r(Decimal(b)) for _, b in rows]
    total = Decimal(0)
    for i in range(len(rows)):
        num = Decimal(1)
        for j in range(len(rows)):
            if j != i:
                num = r(WIDE.multiply(r(WIDE.subtract(x, xs[j])), num))
        den = Decimal(1)
        for k in range(len(rows)):
            if k != i:
                den = r(WIDE.multiply(r(WIDE.subtract(xs[i], xs[k])), den))
        term = r(WIDE.multiply(divided(num, den, spelling), ys[i]))
        total = r(WIDE.add(term, total))
    return total


lines, expected = [], []
for _ in range(cases):
    rule = spelling()
    op = rng.choice(["add", "sub", "mul", "div", "round", "work"])
    if op == "work":
        n = rng.randint(2, 8)
        start = rng.randint(0, 18 - n)
        rows = [(str(20 * (start + i)), f"{rng.uniform(-1, 1):.6f}") for i in range(n)]
        if rng.random() < 0.1:
            rows[1] = rows[0]  # equal angles: the window's division by zero
        x = f"{rng.uniform(-60, 420):.{rng.randint(0, 4)}f}"
        lines.append(f"work {rule} {x} {n} " + " ".join(f"{a} {b}" for a, b in rows))
        try:
            expected.append(work(rule, x, rows))
        except ZeroDivisionError as fault:
            expected.append(f"fault: {fault}.")
        continue
    a, b = operand(), operand()
    lines.append(f"{op} {rule} {a} {b}")
    A, B = Decimal(a), Decimal(b)
    try:
        value = {
            "add": lambda: rounded(WIDE.add(A, B), rule),
            "sub": lambda: rounded(WIDE.subtract(A, B), rule),
            "mul": lambda: rounded(WIDE.multiply(A, B), rule),
            "div": lambda: divided(A, B, rule),
            "round": lambda: rounded(A, rule),
        }[op]()
        expected.append(value)
    except ZeroDivisionError as fault:
        expected.append(f"fault: {fault}")

out = subprocess.run(driver, input="\n".join(lines) + "\n", capture_output=True, text=True,
                     check=True).stdout.splitlines()
failures = 0
for line, want, got in zip(lines, expected, out):
    ok = got == want if isinstance(want, str) else (not got.startswith("fault") and
                                                    Decimal(got) == want)
    if not ok:
        failures += 1
        if failures <= 10:
            print(f"{line}\n  expected {want}\n  got      {got}")
print(f"{len(lines) - failures} passed, {failures} failed")
sys.exit(1 if failures or len(out) != len(lines) else 0)
