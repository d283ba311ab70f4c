"""Hand-outs as a teacher prints them: the sheet and the key, as LaTeX built by pdflatex and as
HTML printed by Chromium, come out a page a variant (or a student, with --names), each page
holding its own variant's instruction and rows, the student's name where one is given, and in
the key Kelmora's answers for that variant.

Usage: handouts_print.py KELMORA_CALC SCRATCH_DIR
"""
import csv
import io
import os
import pathlib
import shutil
import subprocess
import sys

calc, scratch = sys.argv[1], pathlib.Path(sys.argv[2])
shutil.rmtree(scratch, ignore_errors=True)
scratch.mkdir(parents=True)
sheet = ["--sheet", "--seed", "4", "--count", "4", "--samples", "5:9", "--angle-decimals", "1",
         "--decimals", "4", "--ask-error"]
names = scratch / "names.txt"
names.write_text("Ada Lovelace\nAlan Turing\n\nGrace Hopper\nEmmy Noether\nKatherine Johnson\n",
                 encoding="utf-8")
students = [n for n in names.read_text(encoding="utf-8").splitlines() if n]
key = list(csv.DictReader(io.StringIO(subprocess.run(
    [calc, *sheet, "--key", "--format", "tsv"], check=True, capture_output=True,
    text=True).stdout), delimiter="\t"))


def pages_of(pdf):
    info = subprocess.run(["pdfinfo", str(pdf)], check=True, capture_output=True, text=True)
    count = int(next(line.split()[1] for line in info.stdout.splitlines()
                     if line.startswith("Pages:")))
    return [subprocess.run(["pdftotext", "-layout", "-f", str(p), "-l", str(p), str(pdf), "-"],
                           check=True, capture_output=True, text=True).stdout
            for p in range(1, count + 1)]


def latex_pdf(name, text):
    (scratch / f"{name}.tex").write_text(text, encoding="utf-8")
    built = subprocess.run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error",
                            f"{name}.tex"], cwd=scratch, capture_output=True, text=True,
                           timeout=300)
    if built.returncode != 0:
        sys.exit(f"{name}: pdflatex failed:\n{built.stdout[-3000:]}")
    return scratch / f"{name}.pdf"


def chromium_pdf(name, text):
    page = scratch / f"{name}.html"
    page.write_text(text, encoding="utf-8")
    pdf = scratch / f"{name}.pdf"
    flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync",
             f"--user-data-dir={scratch / 'profile'}", "--no-pdf-header-footer",
             f"--print-to-pdf={pdf}"]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags.append("--no-sandbox")  # Chromium will not start as root without it
    subprocess.run(["chromium", *flags, page.as_uri()], check=True, capture_output=True,
                   timeout=300)
    return pdf


for form, make in (("latex", latex_pdf), ("html", chromium_pdf)):
    for name, extra, expected in (("sheet", [], key), ("key", ["--key", "--working"], key),
                                  ("class", ["--names", str(names)],
                                   [key[i % len(key)] for i in range(len(students))])):
        text = subprocess.run([calc, *sheet, *extra, "--format", form], check=True,
                              capture_output=True, text=True).stdout
        pages = pages_of(make(f"{name}-{form}", text))
        assert len(pages) == len(expected), (form, name, len(pages), len(expected))
        for n, (page, variant) in enumerate(zip(pages, expected)):
            shown = page.replace("\u2212", "-")
            assert f"Variant {variant['id']}" in shown, (form, name, n)
            assert f"sin {variant['angle']}" in shown, (form, name, n)
            if name == "class":
                assert students[n] in shown, (form, name, students[n])
            if name == "key":
                assert variant["estimate"] in shown and variant["error"] in shown, (form, n)
            else:
                assert variant["estimate"] == "" or variant["estimate"] not in shown
        print(f"{form} {name}: {len(pages)} pages, a variant each")
