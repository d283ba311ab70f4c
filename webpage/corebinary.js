// Where the core module's bytes come from. Hosted, the module fetches its .wasm and compiles it
// as it streams in (a failure rejects the module's own promise); the single page's assembly
// replaces this file with one that holds them.

/**
 * The module's options, and, where the page makes the module itself, the promise that says
 * whether it could.
 * @typedef {import("./kelmora-core.js").KelmoraCoreOptions & { instantiated?: Promise<void> }} CoreOptions
 */

/** @returns {Promise<CoreOptions>} */
export async function coreOptions() {
  return {};
}
