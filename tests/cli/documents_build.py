"""kelmora-calc's LaTeX and Markdown: a 16-point working, a 30-variant key and a class's summary
as LaTeX build with pdflatex and booktabs, and the PDF's text holds every number of the same
output in text;
the same as Markdown parse (cmark-gfm, CommonMark with GitHub's tables) into as many tables,
no cell taken for markup.

Usage: documents_build.py KELMORA_CALC SCRATCH_DIR
"""
import pathlib
import re
import shutil
import subprocess
import sys

calc, scratch = sys.argv[1], pathlib.Path(sys.argv[2])
shutil.rmtree(scratch, ignore_errors=True)
scratch.mkdir(parents=True)

cases = {
    "working": ["--samples", "17", "--points", "16", "--working", "170"],
    "key": ["--sheet", "--key", "--seed", "7", "--count", "30", "--samples", "5:9",
            "--points", "2:4", "--angle-decimals", "1", "--ask-error"],
    "summary": ["--check", str(pathlib.Path(__file__).parent / "cases" / "class_of_30.csv"),
                "--summary"],
}


def run(arguments, format):
    return subprocess.run([calc, *arguments, "--format", format], check=True,
                          capture_output=True, text=True).stdout  # (--check's summary: stderr)


NUMBER = re.compile(r"-?\d+\.\d+(?:E-?\d+)?")
for name, arguments in cases.items():
    latex = run(arguments, "latex")
    document = scratch / f"{name}.tex"
    # A sheet's LaTeX is a whole hand-out; the other tables go into a document of one's own.
    document.write_text(latex if latex.startswith("\\documentclass") else
                        "\\documentclass{article}\n\\usepackage{booktabs}\n"
                        "\\usepackage[a4paper,landscape,margin=1cm]{geometry}\n"
                        "\\begin{document}\n\\small\n" + latex + "\\end{document}\n")
    built = subprocess.run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error",
                            document.name], cwd=scratch, capture_output=True, text=True,
                           timeout=300)
    if built.returncode != 0:
        sys.exit(f"{name}: pdflatex failed:\n{built.stdout[-3000:]}")
    text = subprocess.run(["pdftotext", "-layout", f"{name}.pdf", "-"], cwd=scratch,
                          check=True, capture_output=True, text=True).stdout
    # pdflatex sets a math minus as U+2212.
    shown = text.replace("\u2212", "-")
    numbers = NUMBER.findall(run(arguments, "text"))
    missing = [n for n in numbers if n not in shown]
    if missing:
        sys.exit(f"{name}: the PDF lacks {len(missing)} of {len(numbers)} numbers: {missing[:5]}")
    print(f"{name}: the LaTeX builds; its PDF holds all {len(numbers)} numbers")

    markdown = run(arguments, "markdown")
    html = subprocess.run(["cmark-gfm", "--extension", "table"], input=markdown, check=True,
                          capture_output=True, text=True).stdout
    pipe_tables = sum(1 for line in markdown.splitlines()
                      if re.fullmatch(r"\|( :?---:? \|)+", line))
    if html.count("<table>") != pipe_tables:
        sys.exit(f"{name}: {pipe_tables} pipe tables became {html.count('<table>')} tables")
    cells = html.count("<td") + html.count("<th")
    rows = sum(1 for line in markdown.splitlines() if line.startswith("| ") and "---" not in line)
    if "<em>" in html or "<strong>" in html or "<code>" in html or cells < rows:
        sys.exit(f"{name}: a cell was lost or taken for markup")
    print(f"{name}: the Markdown parses ({pipe_tables} tables)")
