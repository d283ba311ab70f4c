// The core module comes in two parts (pagetools/split.mjs): what the page runs from its start,
// and the rest (the check, the report, the sheets, the decimal arithmetic), whose functions stand
// in the first part's table as placeholders until the second part is made; the first call of one
// makes it, and every later call goes straight to the function itself.

/**
 * Adds the placeholders to the first part's imports.
 * @param {WebAssembly.Imports} imports
 * @param {() => WebAssembly.Module} more the second part's compiled module, at once
 * @param {(how: "ahead" | "first-call") => void} [made] told once the second part is made
 */
export function withSecondPart(imports, more, made = () => {}) {
  /** @type {WebAssembly.Instance | null} */
  let first = null;
  let done = false;
  const make = (/** @type {"ahead" | "first-call"} */ how) => {
    if (done) return;
    if (!first) throw new Error("The core's second part was asked for before its first.");
    new WebAssembly.Instance(more(), { primary: first.exports });
    done = true;
    made(how);
  };
  const table = () =>
    /** @type {WebAssembly.Table} */ (
      Object.values(/** @type {WebAssembly.Instance} */ (first).exports).find(
        (value) => value instanceof WebAssembly.Table,
      )
    );
  imports.placeholder = new Proxy(
    {},
    {
      get:
        (_, index) =>
        (/** @type {unknown[]} */ ...args) => {
          make("first-call");
          return table().get(Number(index))(...args);
        },
    },
  );
  return {
    /** The first part, once it is made. @param {WebAssembly.Instance} instance */
    firstMade(instance) {
      first = instance;
    },
    /** Makes the second part now, so that no first call waits for it. */
    make: () => make("ahead"),
  };
}
