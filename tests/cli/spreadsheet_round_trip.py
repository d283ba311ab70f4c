"""A class file opened in LibreOffice Calc and saved again, as the README says to do it, checks
to the same verdicts: with every column read as text, the file comes back digit for digit and
the check is the same to the byte; read as Calc reads numbers by default ("0.3140" becomes
0.314, "0.2589 %" a percentage), the estimates still check alike once the decimals are asked.

Usage: spreadsheet_round_trip.py KELMORA_CALC SCRATCH_DIR
"""
import csv
import io
import pathlib
import shutil
import subprocess
import sys

calc, scratch = sys.argv[1], pathlib.Path(sys.argv[2])
shutil.rmtree(scratch, ignore_errors=True)
scratch.mkdir(parents=True)
office = shutil.which("soffice") or shutil.which("libreoffice")
if not office:
    sys.exit("LibreOffice (soffice) is not installed: scripts/install-deps.sh installs it")


def run(*args):
    return subprocess.run([calc, "--mark", ".", *args], check=True, capture_output=True,
                          text=True).stdout


# A class as students hand it in, at the 4 decimals asked: trailing zeros kept ("0.3140"), the
# error with its " %", every fifth answer off by a unit and every seventh by a slip's worth.
key = list(csv.reader(io.StringIO(run("--sheet", "--key", "--seed", "9", "--count", "60",
                                      "--ask-error", "--format", "tsv")), delimiter="\t"))
rows = [key[0]]
for n, row in enumerate(key[1:], 1):
    estimate = float(row[5]) + (0.0001 if n % 5 == 0 else 0.0137 if n % 7 == 0 else 0)
    error = row[6].removesuffix(" %")
    rows.append(row[:5] + [f"{estimate:.4f}", f"{float(error):.4f} %"])
assert any(r[5].endswith("0") for r in rows[1:]), "no estimate with a trailing zero to keep"
original = scratch / "class.tsv"
original.write_text("".join("\t".join(r) + "\n" for r in rows), encoding="utf-8")


def through_calc(source, columns_as_text):
    """The file opened in Calc (tab-separated, UTF-8) and saved as CSV, headless."""
    import_options = "CSV:9,34,76,1"
    if columns_as_text:  # every column's type "Text" in the import dialog
        import_options += "," + "/".join(f"{c}/2" for c in range(1, len(rows[0]) + 1))
    out = scratch / ("text" if columns_as_text else "standard")
    subprocess.run(
        [office, f"-env:UserInstallation=file://{scratch / 'profile'}", "--headless",
         f"--infilter={import_options}", "--convert-to",
         "csv:Text - txt - csv (StarCalc):44,34,76,1", str(source), "--outdir", str(out)],
        check=True, capture_output=True, timeout=300)
    return out / (source.stem + ".csv")


# Every column as text: the same digits, the same check to the byte.
kept = through_calc(original, True)
assert [r for r in csv.reader(kept.open(encoding="utf-8"))] == rows
assert run("--check", str(kept), "--format", "tsv") == run("--check", str(original), "--format",
                                                            "tsv")

# As Calc reads numbers by default: the zeros and the " %" lost...
standard = list(csv.reader(through_calc(original, False).open(encoding="utf-8")))
assert any(a[5] != b[5] for a, b in zip(standard[1:], rows[1:])), "Calc kept every digit"
assert standard[1][6].endswith("%") and " " not in standard[1][6], standard[1][6]
# ...and with the decimals asked, the estimates still check alike (the error is left out: Calc
# has made it a percentage of another size).
without_error = scratch / "read-as-numbers.csv"
without_error.write_text("".join(",".join(r[:6]) + "\n" for r in standard), encoding="utf-8")
original_estimates = scratch / "estimates.tsv"
original_estimates.write_text("".join("\t".join(r[:6]) + "\n" for r in rows), encoding="utf-8")


def verdicts(path):
    table = list(csv.reader(io.StringIO(run("--check", str(path), "--decimals", "4", "--format",
                                            "tsv")), delimiter="\t"))
    at = [table[0].index(name) for name in ("id", "verdict", "expected", "estimateVerdict")]
    return [[row[i] for i in at] for row in table[1:]]


assert verdicts(without_error) == verdicts(original_estimates)
print(f"{len(rows) - 1} answers: the same check through Calc as text, and as numbers with the "
      "decimals asked")
