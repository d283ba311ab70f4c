"""Newton's divided differences and Neville's tableau held to references, entry by entry, over
generated windows, angles and rules: under a rule to Python's decimal module (each operation's
exact result rounded by the rule, in the order the forms state); in the extended format to
exact fractions rounded as the format rounds (64 significant bits for every operation, then
53 when an entry is stored), bit for bit; and where exact arithmetic makes the forms agree
(a window on a straight line, whose every value is exact), all of them the line's own value.
Usage: FormsReference.py CASES SEED DRIVER [ARGS...]"""
import os
import random
import subprocess
import sys
from decimal import Decimal
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "core"))
from rules_reference import WIDE, divided, rounded  # noqa: E402

cases = int(sys.argv[1])
rng = random.Random(int(sys.argv[2]))
driver = sys.argv[3:]
class RuleOps:
    def __init__(self, spelling):
        self.s = spelling

    def read(self, text):
        return rounded(Decimal(text), self.s)

    def sub(self, a, b):
        return rounded(WIDE.subtract(a, b), self.s)

    def mul(self, a, b):
        return rounded(WIDE.multiply(a, b), self.s)

    def add(self, a, b):
        return rounded(WIDE.add(a, b), self.s)

    def div(self, a, b):
        return divided(a, b, self.s)

    def store(self, a):
        return a


def to_bits(value, bits):
    """The nearest value with `bits` significant bits, ties to even (no exponent range)."""
    if value == 0:
        return Fraction(0)
    sign = -1 if value < 0 else 1
    value = abs(value)
    exponent = value.numerator.bit_length() - value.denominator.bit_length()
    while Fraction(2) ** exponent > value:
        exponent -= 1
    while Fraction(2) ** (exponent + 1) <= value:
        exponent += 1
    scale = Fraction(2) ** (bits - 1 - exponent)
    scaled = value * scale
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return sign * whole / scale


class ExtendedOps:
    """Each operation rounded to the extended format's 64 bits; an entry stored as a double."""

    def read(self, text):
        return Fraction(float(text))

    def sub(self, a, b):
        return to_bits(a - b, 64)

    def mul(self, a, b):
        return to_bits(a * b, 64)

    def add(self, a, b):
        return to_bits(a + b, 64)

    def div(self, a, b):
        if b == 0:
            raise ZeroDivisionError("Invalid floating point operation" if a == 0 else
                                    "Floating point division by zero")
        return to_bits(a / b, 64)

    def store(self, a):
        return to_bits(a, 53)


def newton(ops, x, rows):
    x = ops.read(x)
    xs = [ops.read(a) for a, _ in rows]
    table = [[ops.read(b) for _, b in rows]]
    n = len(rows)
    entries, nested = [], []
    try:
        for k in range(1, n):
            table.append([])
            for i in range(n - k):
                value = ops.store(ops.div(ops.sub(table[k - 1][i + 1], table[k - 1][i]),
                                          ops.sub(xs[i + k], xs[i])))
                table[k].append(value)
                entries.append((k, i, value))
        p = table[n - 1][0]
        for k in range(n - 2, -1, -1):
            p = ops.store(ops.add(ops.mul(p, ops.sub(x, xs[k])), table[k][0]))
            nested.append(p)
        return entries, nested, p, None
    except ZeroDivisionError as fault:
        return entries, nested, None, f"{fault}."


def neville(ops, x, rows):
    x = ops.read(x)
    xs = [ops.read(a) for a, _ in rows]
    table = [[ops.read(b) for _, b in rows]]
    n = len(rows)
    entries = []
    try:
        for k in range(1, n):
            table.append([])
            for i in range(n - k):
                j = i + k
                upper = ops.mul(ops.sub(x, xs[i]), table[k - 1][i + 1])
                lower = ops.mul(ops.sub(x, xs[j]), table[k - 1][i])
                value = ops.store(ops.div(ops.sub(upper, lower), ops.sub(xs[j], xs[i])))
                table[k].append(value)
                entries.append((k, i, value))
        return entries, [], table[n - 1][0], None
    except ZeroDivisionError as fault:
        return entries, [], None, f"{fault}."


def spelling():
    if rng.random() < 0.5:
        return f"{rng.choice(['round', 'chop'])}:{rng.randint(2, 15)}"
    return f"{rng.choice(['decimals', 'decimals-chop'])}:{rng.randint(0, 12)}"


lines, expected, straight = [], [], []
for case in range(cases):
    form = rng.choice(["newton", "neville"])
    n = rng.randint(2, 8)
    start = rng.randint(0, 18 - n)
    line_case = case % 10 == 9
    if line_case:  # a straight line of whole numbers: every form is exact
        slope, offset = rng.randint(-9, 9), rng.randint(-99, 99)
        rows = [(str(20 * (start + i)), str(slope * 20 * (start + i) + offset)) for i in range(n)]
        x = str(rng.randint(-60, 420))
    else:
        rows = [(str(20 * (start + i)), f"{rng.uniform(-1, 1):.6f}") for i in range(n)]
        if rng.random() < 0.05:
            rows[1] = rows[0]  # equal angles: a division by zero
        x = f"{rng.uniform(-60, 420):.{rng.randint(0, 4)}f}"
    rule = "exact" if line_case or rng.random() < 0.4 else spelling()
    ops = ExtendedOps() if rule == "exact" else RuleOps(rule)
    lines.append(f"{form} {rule} {x} {n} " + " ".join(f"{a} {b}" for a, b in rows))
    expected.append((newton if form == "newton" else neville)(ops, x, rows))
    straight.append(Fraction(int(rows[1][1]) - int(rows[0][1]), 20) * (Fraction(x) -
                    int(rows[0][0])) + int(rows[0][1]) if line_case else None)

out = subprocess.run(driver, input="\n".join(lines) + "\n", capture_output=True, text=True,
                     check=True).stdout.splitlines()


def number(text):
    return Fraction(Decimal(text))


failures = 0
for line, (entries, nested, estimate, fault), line_value, got in zip(lines, expected, straight,
                                                                     out):
    parts = dict(part.split(" ", 1) if " " in part else (part, "")
                 for part in got.split("; "))
    got_entries = [(int(k), int(i), number(v)) for k, i, v in
                   (item.replace(",", "=").split("=") for item in parts["entries"].split())]
    ok = got_entries == [(k, i, Fraction(v)) for k, i, v in entries]
    ok = ok and [number(v) for v in parts["nested"].split()] == [Fraction(v) for v in nested]
    if fault is None:
        ok = ok and "estimate" in parts and number(parts["estimate"]) == Fraction(estimate)
        if line_value is not None:
            ok = ok and number(parts["estimate"]) == line_value
    else:
        ok = ok and got.endswith("fault: " + fault)
    if not ok:
        failures += 1
        if failures <= 10:
            print(f"{line}\n  expected {entries} {nested} {estimate} {fault}\n  got      {got}")
print(f"{len(lines) - failures} passed, {failures} failed")
sys.exit(1 if failures or len(out) != len(lines) else 0)
