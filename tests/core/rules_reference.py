"""The textbooks' arithmetic rules as Python's decimal module works them, for the reference
tests: a value rounded by a rule ("round:4", "chop:3", "decimals:2", "decimals-chop:5") and a
quotient rounded from its exact value, a division by zero raised with the window's message."""
import decimal
from decimal import Decimal, ROUND_DOWN, ROUND_HALF_UP

WIDE = decimal.Context(prec=6000, Emax=999999, Emin=-999999, rounding=ROUND_DOWN)


def rule_of(spelling):
    kind, count = spelling.split(":")
    return kind, int(count)


def rounded(value, spelling):
    kind, count = rule_of(spelling)
    mode = ROUND_DOWN if "chop" in kind else ROUND_HALF_UP
    if kind in ("round", "chop"):
        return decimal.Context(prec=count, rounding=mode, Emax=999999, Emin=-999999).plus(value)
    return value.quantize(Decimal(1).scaleb(-count), rounding=mode, context=WIDE)


def divided(a, b, spelling):
    if b == 0:
        raise ZeroDivisionError("Invalid floating point operation" if a == 0 else
                                "Floating point division by zero")
    kind, count = rule_of(spelling)
    mode = ROUND_DOWN if "chop" in kind else ROUND_HALF_UP
    if kind in ("round", "chop"):
        return decimal.Context(prec=count, rounding=mode, Emax=999999, Emin=-999999).divide(a, b)
    # Truncated far beyond the kept places, then rounded: the same as rounding the exact value.
    return WIDE.divide(a, b).quantize(Decimal(1).scaleb(-count), rounding=mode, context=WIDE)
