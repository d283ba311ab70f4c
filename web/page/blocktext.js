// Blocks of cells as spreadsheets exchange them through the clipboard, as the desktop grid
// writes them: tab between cells, LF between lines, no line end after the last. (Reading a
// block follows the decimal mark, so that comes from the core: core.blockFromText.)

/** @param {string[][]} block */
export function blockToText(block) {
  return block.map((line) => line.join("\t")).join("\n");
}
