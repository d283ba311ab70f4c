"""A generated class checked with --summary in every format: the counts of each verdict and of
each slip's students are the ones the class was made with, and LibreOffice reads the tsv
summary as a table.

Usage: class_summary.py KELMORA_CALC SCRATCH_DIR
"""
import csv
import io
import json
import pathlib
import shutil
import subprocess
import sys

calc, scratch = sys.argv[1], pathlib.Path(sys.argv[2])
shutil.rmtree(scratch, ignore_errors=True)
scratch.mkdir(parents=True)

# A sheet's key over 5 rows and 3 points, then answers made from it: every 3rd chopped where
# the rounding carries (a final-chopped slip where the digits show it), every 5th left empty,
# every 7th not a number; the rest right.
key = subprocess.run([calc, "--sheet", "--key", "--seed", "3", "--count", "40", "--format",
                      "tsv"], capture_output=True, check=True, text=True).stdout
rows = list(csv.DictReader(io.StringIO(key), delimiter="\t"))
expected = {"correct": 0, "differs": 0, "missing": 0, "not-a-number": 0}
for n, row in enumerate(rows, 1):
    if n % 7 == 0:
        row["estimate"] = "abc"
        expected["not-a-number"] += 1
    elif n % 5 == 0:
        row["estimate"] = ""
        expected["missing"] += 1
    elif n % 3 == 0:
        row["estimate"] = f"{float(row['estimate']) + 0.0137:.6f}"
        expected["differs"] += 1
    else:
        expected["correct"] += 1
answers = scratch / "class.tsv"
with open(answers, "w", newline="") as f:
    writer = csv.DictWriter(f, fieldnames=list(rows[0]), delimiter="\t", lineterminator="\n")
    writer.writeheader()
    writer.writerows(rows)


def summary(form):
    return subprocess.run([calc, "--check", str(answers), "--summary", "--format", form],
                          capture_output=True, check=True, text=True).stdout


failures = []
counts = json.loads(summary("json"))
if counts["answers"] != len(rows):
    failures.append(f"json: {counts['answers']} answers, not {len(rows)}")
for verdict, count in expected.items():
    if counts["verdicts"].get(verdict) != count:
        failures.append(f"json: {verdict} {counts['verdicts'].get(verdict)}, not {count}")
for slip in counts["slips"]:
    if slip["count"] != len(slip["students"]):
        failures.append(f"json: {slip['kind']} counts {slip['count']} of {slip['students']}")
table = [line.split("\t") for line in summary("tsv").splitlines()]
by_name = {cells[0]: cells for cells in table[1:]}
for verdict, count in expected.items():
    if count and by_name.get(verdict, [None, None])[1] != str(count):
        failures.append(f"tsv: {verdict} {by_name.get(verdict)}, not {count}")
text = summary("text")
markdown = summary("markdown")
html = summary("html")
latex = summary("latex")
for form, out in (("text", text), ("markdown", markdown), ("html", html), ("latex", latex)):
    for verdict, count in expected.items():
        if count and not any(verdict in line and str(count) in line for line in out.splitlines()):
            failures.append(f"{form}: no line says {verdict} {count}")

office = shutil.which("soffice") or shutil.which("libreoffice")
if office:
    tsv = scratch / "summary.tsv"
    tsv.write_text(summary("tsv"))
    subprocess.run(
        [office, f"-env:UserInstallation=file://{scratch / 'profile'}", "--headless",
         "--infilter=CSV:9,34,76,1", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1",
         str(tsv), "--outdir", str(scratch / "out")], check=True, capture_output=True,
        timeout=300)
    with open(scratch / "out" / "summary.csv", newline="", encoding="utf-8") as f:
        read = list(csv.reader(f))
    if len(read) != len(table) or [r[0] for r in read] != [r[0] for r in table]:
        failures.append(f"LibreOffice read {read!r}")
else:
    failures.append("LibreOffice (soffice) is not installed: scripts/install-deps.sh installs it")

if failures:
    sys.exit("\n".join(failures))
print(f"the summary of {len(rows)} answers holds in every format")
