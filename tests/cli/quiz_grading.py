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
sheet = ["--sheet", "--seed", "11", "--count", "30", "--samples", "5:9", "--decimals", "4",
         "--ask-error"]
quiz = scratch / "quiz.xml"
quiz.write_text(subprocess.run([calc, *sheet, "--format", "moodle"], capture_output=True,
                               check=True, text=True).stdout, encoding="utf-8")
subprocess.run(["xmllint", "--noout", str(quiz)], check=True)
variants = list(csv.DictReader(subprocess.run([calc, *sheet, "--format", "tsv"],
                                              capture_output=True, check=True,
                                              text=True).stdout.splitlines(), delimiter="\t"))

questions = ElementTree.parse(quiz).getroot().findall("question")
assert len(questions) == 60, len(questions)  # each variant's estimate, then its error


def grade(question, response):
    """Moodle's numerical grading: the first answer whose interval holds the response."""
    for answer in question.findall("answer"):
        value = Decimal(answer.find("text").text)
        tolerance = Decimal(answer.find("tolerance").text)
        if abs(Decimal(response) - value) <= tolerance:
            return int(answer.get("fraction")), answer.find("feedback/text").text
    return 0, None


answers = []  # each slip's value as a student's answer to its variant, with its feedback
for n, question in enumerate(questions):
    variant, of_error = variants[n // 2], n % 2 == 1
    assert question.get("type") == "numerical"
    for element in ("name/text", "questiontext/text", "generalfeedback/text"):
        assert question.find(element).text, element
    right, *wrong = question.findall("answer")
    assert right.get("fraction") == "100" and right.find("tolerance").text == "0.00005"
    assert grade(question, right.find("text").text)[0] == 100
    assert wrong, f"{variant['id']}: no slip gives a value of its own"
    if not of_error:
        right_estimate = right.find("text").text
    for answer in wrong:
        value, feedback = answer.find("text").text, answer.find("feedback/text").text
        assert answer.get("fraction") == "0"
        assert grade(question, value) == (0, feedback), (variant["id"], value)
        # An error's slip, given with the right estimate; an estimate's, with no error.
        answers.append({**variant, "decimals": "4", "expected": feedback,
                        "estimate": right_estimate if of_error else value,
                        "error": value if of_error else ""})

classfile = scratch / "class.csv"
with classfile.open("w", newline="", encoding="utf-8") as out:
    writer = csv.DictWriter(out, fieldnames=["id", "angle", "samples", "points", "arithmetic",
                                             "decimals", "estimate", "error"],
                            extrasaction="ignore")
    writer.writeheader()
    writer.writerows(answers)
checked = json.loads(subprocess.run([calc, "--check", str(classfile), "--format", "json"],
                                    capture_output=True, check=True, text=True).stdout)
assert len(checked) == len(answers)
for result, answer in zip(checked, answers):
    told = [slip["text"] for slip in result["slips"] if slip["certainty"] == "likely"]
    assert answer["expected"] in told, (answer["id"], answer["estimate"], answer["error"],
                                        result["slips"], answer["expected"])
print(f"{len(questions)} questions, {len(answers)} slips' answers graded and checked alike")
