// Where the core module's bytes come from. Hosted, both parts of the module (page/coreparts.js)
// are fetched and compiled at once, and the second is made as soon as the first is: a page
// served over a network has its files when it starts. The single page's assembly replaces this
// file with one that holds the bytes and makes the second part while the page is idle.
import { withSecondPart } from "./coreparts.js";

/**
 * The module's options, and, where the page makes the module itself, the promise that says
 * whether it could.
 * @typedef {import("./kelmora-core.js").KelmoraCoreOptions & { instantiated?: Promise<void> }} CoreOptions
 */

/** @param {string} file */
async function compiled(file) {
  const response = await fetch(new URL(file, import.meta.url));
  if (!response.ok) throw new Error(`${file} could not be loaded (${response.status}).`);
  return WebAssembly.compile(await response.arrayBuffer());
}

/** @returns {Promise<CoreOptions>} */
export async function coreOptions() {
  const parts = Promise.all([compiled("kelmora-core.wasm"), compiled("kelmora-core.more.wasm")]);
  parts.catch(() => {}); // a part that cannot be had is the page's to report, through "instantiated"
  /** @type {CoreOptions} */
  const options = {
    instantiateWasm(imports, receive) {
      /** @type {WebAssembly.Module | null} */
      let more = null;
      const second = withSecondPart(
        imports,
        () => /** @type {WebAssembly.Module} */ (more),
        (how) => (document.documentElement.dataset.secondPart = how),
      );
      options.instantiated = parts.then(([first, rest]) => {
        more = rest;
        const instance = new WebAssembly.Instance(first, imports);
        second.firstMade(instance);
        second.make();
        receive(instance);
      });
      return {};
    },
  };
  return options;
}
