"""Class files as spreadsheets and hostile hands write them, checked by kelmora-calc --check:
each case is a file (or a stream), the exit status and message expected, and the rows that must
come out (json: one object a student, each with every field of its record).

Usage: hostile_class_files.py KELMORA_CALC SCRATCH_DIR
"""
import json
import pathlib
import shutil
import subprocess
import sys
import time

calc, scratch = sys.argv[1], pathlib.Path(sys.argv[2])
shutil.rmtree(scratch, ignore_errors=True)
scratch.mkdir(parents=True)

HEADER = "id,name,angle,estimate,error"
CLASS_OF_30 = [f"{i},Student {i},30,0.5021,0.2095 %" for i in range(1, 31)]
CLASS_OF_30[6] = '7,"Gus\nMaybe, Smith",30,0.5021,0.2095 %'  # a cell with a line break
CLASS_OF_30[11] = '12,"He said ""hi""",50,0.7675,0.1419 %'  # doubled quotes


def rows(lines, end="\n"):
    return (end.join(lines) + end).encode()


# name, the file's bytes (or a path to read), status, a text standard error must hold,
# the rows expected: (line, id, {field: value}, verdict), or None for no output to compare.
CASES = [
    ("a quoted line break in a class of 30", rows([HEADER] + CLASS_OF_30), 0,
     "30 of 30 answers correct",
     [(2, "1", {"name": "Student 1"}, "correct"),
      (8, "7", {"name": "Gus\nMaybe, Smith"}, "correct"),
      (14, "12", {"name": 'He said "hi"'}, "correct")]),
    ("CR alone as the line end", rows([HEADER] + CLASS_OF_30[:3], "\r"), 0,
     "3 of 3 answers correct", [(2, "1", {}, "correct"), (4, "3", {}, "correct")]),
    ("CRLF, a quoted CRLF inside", rows([HEADER, '1,"Ann\r\nLee",30,0.5021,0.2095'], "\r\n"), 0,
     "1 of 1 answer correct", [(2, "1", {"name": "Ann\r\nLee"}, "correct")]),
    ("a lone CR inside an LF file stops its record, losing none",
     b"id,name,angle,estimate,error\n1,Ann,30,0.5021,\r2,Bo,30,0.5021,\n3,Cy,30,0.5021,0.2095\n",
     0, "1 of 2 answers correct", [(2, "1", {}, "stopped"), (3, "3", {}, "correct")]),
    ("more and fewer fields than the header",
     rows([HEADER, "1,Ann,30,0.5021,0.2095,extra", "2,Bo,30", "3,Cy,30,0.5021,0.2095"]), 0,
     "1 of 3 answers correct",
     [(2, "1", {}, "stopped"), (3, "2", {}, "stopped"), (4, "3", {}, "correct")]),
    ("names that Kelmora's own keys have",
     rows(["id,line,verdict,text,expected,slips,angle,estimate",
           "1,a,b,c,d,e,30,0.5021"]), 0, "1 of 1 answer correct",
     [(2, "1", {"line": "a", "verdict": "b", "text": "c", "expected": "d", "slips": "e"},
       "correct")]),
    ("a column named twice", rows(["id,id,angle,estimate", "1,2,30,0.5"]), 2,
     "names the column 'id' twice (columns 1 and 2)", None),
    ("a second estimate", rows(["angle,estimate,Estimate", "30,0.5,0.6"]), 2,
     "names the column 'Estimate' twice", None),
    ("a column without a name", rows(["id,,angle,estimate", "1,x,30,0.5021"]), 0,
     "1 of 1 answer correct", [(2, "1", {"column 2": "x"}, "correct")]),
    ("no header", b"", 2, "have no header row", None),
    ("bytes that are no text", b"angle,estimate\n30,0.5\x00\n", 2,
     "are not text: a NUL byte on line 2", None),
    ("/dev/zero", pathlib.Path("/dev/zero"), 2, "are not text: a NUL byte on line 1", None),
    ("a directory", scratch, 3, f"cannot read the answers {scratch}: Is a directory", None),
    ("a term past the window and an error of '%' alone",
     rows(["id,angle,estimate,error,term1,term2,term3,term4", "1,30,0.5021,%,,,,0.1"]), 0,
     "0 of 1 answer correct", [(2, "1", {}, "differs")]),
]

failures = []
for name, content, status, message, expected in CASES:
    if isinstance(content, pathlib.Path):
        path = content
    else:
        path = scratch / (name.replace(" ", "_").replace("/", "_") + ".csv")
        path.write_bytes(content)
    started = time.monotonic()
    run = subprocess.run([calc, "--check", str(path), "--format", "json"], capture_output=True,
                         timeout=20)
    took = time.monotonic() - started
    err = run.stderr.decode(errors="replace")
    problems = []
    if run.returncode != status:
        problems.append(f"status {run.returncode}, not {status}")
    if message not in err:
        problems.append(f"standard error {err!r} lacks {message!r}")
    if took > 5:
        problems.append(f"took {took:.1f} s")
    if expected is not None and run.returncode == 0:
        answers = json.loads(run.stdout)
        by_line = {a["line"]: a for a in answers}
        for line, ident, fields, verdict in expected:
            a = by_line.get(line)
            if a is None:
                problems.append(f"no row for line {line}")
                continue
            if a.get("id") != ident or a.get("verdict") != verdict:
                problems.append(f"line {line}: id {a.get('id')!r}, verdict {a.get('verdict')!r}")
            for key, value in fields.items():
                if a["fields"].get(key) != value:
                    problems.append(f"line {line}: field {key} is {a['fields'].get(key)!r}")
        if name.startswith("a quoted line break") and len(answers) != 30:
            problems.append(f"{len(answers)} rows, not 30")
        if name.startswith("a term past"):
            a = answers[0]
            if a.get("errorVerdict") != "not-a-number" or not a.get("notes"):
                problems.append(f"the error's verdict {a.get('errorVerdict')!r}, notes "
                                f"{a.get('notes')!r}")
    if problems:
        failures.append(f"{name}: " + "; ".join(problems))

# Bidirectional and control characters in a name are shown as the grid shows them in text and
# tsv (json keeps them, escaped where JSON asks).
bidi = scratch / "bidi.csv"
bidi.write_bytes("id,name,angle,estimate\n1,\u202eAnn\u2066,30,0.5021\n".encode())
for form in ("text", "tsv"):
    out = subprocess.run([calc, "--check", str(bidi), "--format", form], capture_output=True,
                         check=True).stdout.decode()
    if "\u202e" in out or "\u2066" in out or "\ufffdAnn\ufffd" not in out:
        failures.append(f"bidi controls in {form}: {out!r}")
out = json.loads(subprocess.run([calc, "--check", str(bidi), "--format", "json"],
                                capture_output=True, check=True).stdout)
if out[0]["fields"]["name"] != "\u202eAnn\u2066":
    failures.append(f"bidi controls in json: {out[0]['fields']!r}")

# A header that never ends is refused at the bound, not after reading on forever.
endless = subprocess.Popen([calc, "--check", "-"], stdin=subprocess.PIPE,
                           stderr=subprocess.PIPE, stdout=subprocess.DEVNULL)
try:
    block = b"a" * 65536
    for _ in range(64):  # 4 MiB at most, past the 1 MiB bound
        endless.stdin.write(block)
except BrokenPipeError:
    pass
try:
    endless.stdin.close()
except BrokenPipeError:
    pass
err = endless.stderr.read().decode()
if endless.wait(timeout=20) != 2 or "the header is longer than 1048576 bytes" not in err:
    failures.append(f"an endless header: {err!r}")

if failures:
    sys.exit("\n".join(failures))
print(f"{len(CASES) + 1} hostile class files read as they should be")
