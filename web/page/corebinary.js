// Where the core module's bytes come from. Hosted, the module fetches its .wasm and compiles it
// as it streams in; the single page's assembly replaces this file with one that holds them.

/** @returns {Promise<import("./kelmora-core.js").KelmoraCoreOptions>} */
export async function coreOptions() {
  return {};
}
