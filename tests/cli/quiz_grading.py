"""A 30-variant quiz as a learning platform grades it: the Moodle XML is well-formed (xmllint)
in the platform's elements, and the platform's grading (the first answer whose interval holds
the response) gives 100 % to Kelmora's value and, to each slip's value, 0 % with that slip's
feedback; and each slip's value, checked by --check as a student's answer to its variant, gets
that very sentence as its likely slip.

Usage: quiz_grading.py KELMORA_CALC SCRATCH_DIR
"""
import csv
import json
import pathlib
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from decimal import Decimal

calc, scratch = sys.argv[1], pathlib.Path(sys.argv[2])
shutil.rmtree(scratch, ignore_errors=True)
scratch.mkdir(parents=True)
sheet = ["--sheet", "--seed", "11", "--count", "30", "--samples", "5:9", "--decimals", "4"]
quiz = scratch / "quiz.xml"
quiz.write_text(subprocess.run([calc, *sheet, "--format", "moodle"], capture_output=True,
                               check=True, text=True).stdout, encoding="utf-8")
subprocess.run(["xmllint", "--noout", str(quiz)], check=True)
variants = list(csv.DictReader(subprocess.run([calc, *sheet, "--format", "tsv"],
                                              capture_output=True, check=True,
                                              text=True).stdout.splitlines(), delimiter="\t"))

questions = ElementTree.parse(quiz).getroot().findall("question")
assert len(questions) == 30, len(questions)


def grade(question, response):
    """Moodle's numerical grading: the first answer whose interval holds the response."""
    for answer in question.findall("answer"):
        value = Decimal(answer.find("text").text)
        tolerance = Decimal(answer.find("tolerance").text)
        if abs(Decimal(response) - value) <= tolerance:
            return int(answer.get("fraction")), answer.find("feedback/text").text
    return 0, None


answers = []  # each slip's value as a student's answer to its variant, with its feedback
for question, variant in zip(questions, variants):
    assert question.get("type") == "numerical"
    for element in ("name/text", "questiontext/text", "generalfeedback/text"):
        assert question.find(element).text, element
    right, *wrong = question.findall("answer")
    assert right.get("fraction") == "100" and right.find("tolerance").text == "0.00005"
    assert grade(question, right.find("text").text)[0] == 100
    assert wrong, f"{variant['id']}: no slip gives a value of its own"
    for answer in wrong:
        value, feedback = answer.find("text").text, answer.find("feedback/text").text
        assert answer.get("fraction") == "0"
        assert grade(question, value) == (0, feedback), (variant["id"], value)
        answers.append({**variant, "decimals": "4", "estimate": value, "expected": feedback})

classfile = scratch / "class.csv"
with classfile.open("w", newline="", encoding="utf-8") as out:
    writer = csv.DictWriter(out, fieldnames=["id", "angle", "samples", "points", "arithmetic",
                                             "decimals", "estimate"], extrasaction="ignore")
    writer.writeheader()
    writer.writerows(answers)
checked = json.loads(subprocess.run([calc, "--check", str(classfile), "--format", "json"],
                                    capture_output=True, check=True, text=True).stdout)
assert len(checked) == len(answers)
for result, answer in zip(checked, answers):
    first = result["slips"][0]
    assert first["certainty"] == "likely" and first["text"] == answer["expected"], (
        answer["id"], answer["estimate"], first, answer["expected"])
print(f"{len(questions)} questions, {len(answers)} slips' answers graded and checked alike")
