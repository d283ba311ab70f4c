// Holds the page's declarations of the module (webpage/kelmora-core.d.ts) to the module's own
// table, as the host's build of it prints it (kelmora-binding-types: "kind owner name: type" a
// line): every entry declared with the same types, and nothing declared that the table lacks.
// Run as a script it prints each disagreement and fails; the page's checks run it.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import ts from "typescript";

/** The interface that holds the module's own functions, constants and constructors. */
const MODULE = "KelmoraCoreModule";

/** @param {string} text */
const squeezed = (text) =>
  text
    .replace(/\s+/g, " ")
    .replace(/,\s*\)/g, ")")
    .trim();

/**
 * The members the declarations give each class of the table, and the module's own, with their
 * types written as the table writes them.
 * @param {string} declarations the .d.ts file's text
 * @param {Set<string>} classes
 * @returns {Map<string, string>} "Owner.name" (the module's: "-.name") to its type
 */
export function declaredMembers(declarations, classes) {
  const source = ts.createSourceFile("kelmora-core.d.ts", declarations, ts.ScriptTarget.ES2022);
  /** @param {ts.Node | undefined} node */
  const text = (node) => (node ? squeezed(node.getText(source)) : "void");
  /** @param {ts.NodeArray<ts.ParameterDeclaration>} parameters */
  const list = (parameters) => parameters.map((p) => text(p.type)).join(", ");
  /** @type {Map<string, string>} */
  const members = new Map();
  for (const statement of source.statements) {
    if (!ts.isInterfaceDeclaration(statement)) continue;
    const owner = statement.name.text;
    if (owner !== MODULE && !classes.has(owner)) continue;
    for (const member of statement.members) {
      const name = member.name && ts.isIdentifier(member.name) ? member.name.text : "";
      if (ts.isMethodSignature(member))
        members.set(
          `${owner === MODULE ? "-" : owner}.${name}`,
          `(${list(member.parameters)}) => ${text(member.type)}`,
        );
      else if (ts.isPropertySignature(member) && member.type) {
        const type = member.type;
        // A constructor is declared as the module's property of the class's name.
        const key = ts.isConstructorTypeNode(type) ? `${name}.${name}` : `-.${name}`;
        members.set(
          key,
          ts.isConstructorTypeNode(type)
            ? `new (${list(type.parameters)}) => ${text(type.type)}`
            : text(type),
        );
      }
    }
  }
  return members;
}

/**
 * The disagreements between the table and the declarations, one sentence each.
 * @param {string} table the lines kelmora-binding-types prints
 * @param {string} declarations the .d.ts file's text
 * @returns {string[]}
 */
export function checkDeclarations(table, declarations) {
  /** @type {Map<string, string>} */
  const entries = new Map();
  const classes = new Set();
  for (const line of table.split("\n").filter(Boolean)) {
    const match = /^(\w+) (\S+) (\w+): (.*)$/.exec(line);
    if (!match) return [`The table's line "${line}" cannot be read.`];
    const [, , owner, name, type] = match;
    if (owner !== "-") classes.add(owner);
    entries.set(`${owner}.${name}`, type);
  }
  const declared = declaredMembers(declarations, classes);
  const problems = [];
  for (const [key, type] of entries) {
    const written = declared.get(key);
    if (written === undefined) problems.push(`${key} is in the table but not declared.`);
    else if (written !== type)
      problems.push(`${key} is declared as ${written}, but the table's is ${type}.`);
  }
  for (const key of declared.keys())
    if (!entries.has(key)) problems.push(`${key} is declared but not in the table.`);
  return problems;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [program, declarationsPath] = process.argv.slice(2);
  const problems = checkDeclarations(
    execFileSync(program, { encoding: "utf8" }),
    readFileSync(declarationsPath, "utf8"),
  );
  for (const problem of problems) console.error(`kelmora-core.d.ts: ${problem}`);
  process.exitCode = problems.length ? 1 : 0;
}
