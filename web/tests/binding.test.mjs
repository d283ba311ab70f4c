// The page's binding of the module, in Node: the declarations held to the module's table (a
// drift is named), and the calls' own rules (arguments read whole, objects freed once).
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { checkDeclarations } from "../bindingcheck.mjs";
import { buildDir } from "./browser.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "../..");
const declarations = readFileSync(join(root, "webpage/kelmora-core.d.ts"), "utf8");
const typesProgram =
  process.env.KELMORA_BINDING_TYPES ?? join(root, "build/webmodule/kelmora-binding-types");

test("the page's declarations agree with the module's table, and a drift is named", () => {
  assert.ok(existsSync(typesProgram), `${typesProgram} is missing: build build/ first`);
  const table = execFileSync(typesProgram, { encoding: "utf8" });
  assert.deepEqual(checkDeclarations(table, declarations), []);

  const drifted = declarations
    .replace(
      "pointerDrag(column: number, row: number): void;",
      "pointerDrag(column: number): void;",
    )
    .replace("  undoPaste(): boolean;\n", "")
    .replace("  stepCount(): number;\n", "  stepCount(): number;\n  stepCounts(): number[];\n");
  assert.deepEqual(checkDeclarations(table, drifted), [
    "GridModel.pointerDrag is declared as (number) => void, but the table's is (number, number) => void.",
    "GridModel.undoPaste is in the table but not declared.",
    "WindowSession.stepCounts is declared but not in the table.",
  ]);
  // A method added to the table alone is named too.
  assert.deepEqual(
    checkDeclarations(
      `${table}method GridModel scrollBy: (number, number) => void\n`,
      declarations,
    ),
    ["GridModel.scrollBy is in the table but not declared."],
  );
});

/** The module as the hosted page gets it, made in Node from the built folder's files. */
async function loadCore() {
  const site = join(buildDir, "site");
  // The module's glue reads these in Node, where an ES module has neither.
  Object.assign(globalThis, { __dirname: site, require: createRequire(import.meta.url) });
  const { default: KelmoraCore } = await import(pathToFileURL(join(site, "kelmora-core.js")).href);
  const bytes = readFileSync(join(site, "kelmora-core.wasm"));
  const exports = await KelmoraCore({
    instantiateWasm(
      /** @type {WebAssembly.Imports} */ imports,
      /** @type {(instance: WebAssembly.Instance) => void} */ receive,
    ) {
      WebAssembly.instantiate(bytes, imports).then((made) => receive(made.instance));
      return {};
    },
  });
  const { bindCore } = await import(pathToFileURL(join(root, "webpage/corebinding.js")).href);
  return bindCore(exports);
}

test("a call reads its arguments whole, and the page frees what it made once", async () => {
  const core = await loadCore();
  const grid = new core.GridModel(3, 5);
  assert.equal(grid.rowCount(), 5);
  assert.throws(() => grid.cell(1, 2, 3), {
    message: "The core was called with more arguments than cell takes.",
  });
  assert.throws(() => grid.cell(1), {
    message: "The core was called with an argument of the wrong kind.",
  });
  assert.throws(() => grid.setCell(1, "2", "x"), {
    message: "The core was called with an argument of the wrong kind.",
  });
  // Numbers cross bit for bit, a mark as its one character.
  assert.equal(core.formatDecimals(0.1 + 0.2, 6, ","), "0,300000");
  assert.equal(core.usableDecimalMark(";"), ";");
  assert.equal(core.usableDecimalMark("5"), null);

  grid.delete();
  assert.throws(() => grid.rowCount(), {
    message: "The core was called on an object already freed.",
  });
  const session = new core.WindowSession(",");
  assert.throws(() => session.stringGrid1().delete(), {
    message: "This GridModel belongs to another object.",
  });
  session.delete();
  assert.throws(() => session.formShow(), { message: /already freed/ });
});
