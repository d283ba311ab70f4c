"""A class's verdicts as kelmora-calc --check writes them in tsv, opened by LibreOffice Calc:
the same rows and the same cells (numbers as numbers, texts as texts), nothing split or joined.

Usage: libreoffice_reads_tsv.py KELMORA_CALC CLASS_FILE SCRATCH_DIR
"""
import csv
import pathlib
import shutil
import subprocess
import sys

calc, answers, scratch = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
shutil.rmtree(scratch, ignore_errors=True)
scratch.mkdir(parents=True)
tsv = scratch / "verdicts.tsv"
tsv.write_bytes(
    subprocess.run([calc, "--check", answers, "--format", "tsv"], check=True,
                   capture_output=True).stdout)
office = shutil.which("soffice") or shutil.which("libreoffice")
if not office:
    sys.exit("LibreOffice (soffice) is not installed: scripts/install-deps.sh installs it")
# Tab-separated, quotes as a spreadsheet writes them, UTF-8, from the first line; written back
# as comma-separated values to compare.
subprocess.run(
    [office, f"-env:UserInstallation=file://{scratch / 'profile'}", "--headless",
     "--infilter=CSV:9,34,76,1", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1",
     str(tsv), "--outdir", str(scratch / "out")],
    check=True, capture_output=True, timeout=300)
with open(scratch / "out" / "verdicts.csv", newline="", encoding="utf-8") as f:
    read = list(csv.reader(f))
written = [line.split("\t") for line in tsv.read_text(encoding="utf-8").splitlines()]


def same(cell, shown):
    if cell == shown:
        return True
    try:
        return float(cell) == float(shown)  # a number Calc shows in its own form
    except ValueError:
        return False


assert len(read) == len(written) == 31, (len(read), len(written))
for number, (ours, theirs) in enumerate(zip(written, read), 1):
    while theirs and len(theirs) > len(ours) and theirs[-1] == "":
        theirs.pop()
    while len(theirs) < len(ours):
        theirs.append("")  # empty cells at the end of a row
    assert len(ours) == len(theirs), (number, ours, theirs)
    for c, (cell, shown) in enumerate(zip(ours, theirs)):
        assert same(cell, shown), (number, c, cell, shown)
print(f"LibreOffice read {len(read)} rows of {len(written[0])} columns as written")
