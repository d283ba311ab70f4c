// kelmora-calc's quiz in GIFT, read back by a GIFT parser from the npm registry: every
// question, and every answer's value, tolerance, weight and feedback, as the Moodle XML of the
// same sheet holds them (tests/cli/quiz_grading.py grades that one as the platform does).
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { parse } from "gift-pegjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "../..");
const calc = process.env.KELMORA_CALC ?? join(root, "build/cli/kelmora-calc");
const sheet = ["--sheet", "--seed", "5", "--count", "30", "--decimals", "4", "--ask-error"];
const run = (/** @type {string} */ format) =>
  execFileSync(calc, [...sheet, "--format", format], { encoding: "utf8" });

/** @param {string} text */
const unescaped = (text) =>
  text
    .replaceAll("&lt;", "<")
    .replaceAll("&gt;", ">")
    .replaceAll("&quot;", '"')
    .replaceAll("&amp;", "&");

test("the GIFT quiz parses, with the Moodle XML's questions and answers", () => {
  const gift = parse(run("gift"));
  const moodle = [...run("moodle").matchAll(/<question type="numerical">([\s\S]*?)<\/question>/g)];
  assert.equal(gift.length, 60); // the estimate and the error of each variant
  assert.equal(moodle.length, gift.length);
  for (const [i, question] of gift.entries()) {
    const xml = moodle[i][1];
    assert.equal(question.type, "Numerical");
    assert.equal(question.title, unescaped(/<name><text>(.*?)<\/text>/.exec(xml)?.[1] ?? ""));
    assert.equal(
      question.stem.text,
      unescaped(/<questiontext format="plain_text"><text>(.*?)<\/text>/.exec(xml)?.[1] ?? ""),
    );
    const answers = [
      ...xml.matchAll(
        /<answer fraction="(\d+)"><text>(.*?)<\/text>\s*<tolerance>(.*?)<\/tolerance>\s*<feedback format="plain_text"><text>(.*?)<\/text>/g,
      ),
    ];
    assert.ok(answers.length >= 1, question.title);
    assert.equal(question.choices.length, answers.length, question.title);
    for (const [k, choice] of question.choices.entries()) {
      const [, fraction, value, tolerance, feedback] = answers[k];
      assert.equal(choice.weight, Number(fraction));
      assert.equal(choice.text.number, Number(value));
      assert.equal(choice.text.range, Number(tolerance));
      assert.equal(choice.feedback.text, unescaped(feedback));
    }
    // The estimate's question holds the slips' answers; every wrong one is a slip's sentence.
    if (!question.title.endsWith("the error"))
      assert.ok(
        question.choices.slice(1).every((choice) => /^You /.test(choice.feedback.text)),
        question.title,
      );
  }
});
