// The page's own inflater, which makes the module's second part at once when a call needs it
// before the browser's stream has: against Node's zlib, for every kind of block.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { deflateRawSync } from "node:zlib";
import { inflateRaw } from "../../page/inflate.js";
import { buildDir } from "./browser.mjs";

test("the page inflates what zlib deflates, stored, fixed and dynamic blocks alike", () => {
  let seed = 7;
  const random = Uint8Array.from(
    { length: 70000 },
    () => (seed = (seed * 48271) % 2147483647) & 255,
  );
  const texts = new TextEncoder().encode("0.502095\t0.500000\n".repeat(4000));
  const cases = [new Uint8Array(0), Uint8Array.of(42), random, texts];
  const part = join(buildDir, "site/kelmora-core.more.wasm");
  cases.push(new Uint8Array(readFileSync(part)));
  for (const data of cases)
    for (const level of [0, 1, 9])
      assert.deepEqual(
        inflateRaw(deflateRawSync(data, { level })),
        data,
        `${data.length} at ${level}`,
      );
  assert.throws(() => inflateRaw(deflateRawSync(texts).subarray(0, 100)), /ends too soon/);
});
