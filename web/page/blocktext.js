// Blocks of cells as spreadsheets exchange them through the clipboard, as the desktop grid
// reads and writes them: tab between cells, LF between lines, no line end after the last.

/** @param {string[][]} block */
export function blockToText(block) {
  return block.map((line) => line.join("\t")).join("\n");
}

/**
 * Reads at most maxRows lines of at most maxColumns cells, each text verbatim. Lines end at LF
 * or CR LF; a line end at the very end starts no further line. A line splits at tabs, or,
 * having none, at ";", or, having neither and the decimal mark being ".", at ",".
 * @param {string} text
 * @param {number} maxRows
 * @param {number} maxColumns
 * @param {string} decimalMark
 */
export function blockFromText(text, maxRows, maxColumns, decimalMark) {
  /** @type {string[][]} */
  const block = [];
  if (maxColumns < 1) return block;
  let start = 0;
  while (block.length < maxRows && start < text.length) {
    let end = text.indexOf("\n", start);
    const next = end < 0 ? text.length : end + 1;
    if (end < 0) end = text.length;
    else if (end > start && text[end - 1] === "\r") --end;
    block.push(cellsOf(text.slice(start, end), maxColumns, decimalMark));
    start = next;
  }
  return block;
}

/** @param {string} line @param {number} maxColumns @param {string} decimalMark */
function cellsOf(line, maxColumns, decimalMark) {
  const separator = line.includes("\t")
    ? "\t"
    : line.includes(";")
      ? ";"
      : decimalMark === "." && line.includes(",")
        ? ","
        : null;
  if (separator === null) return [line];
  return line.split(separator).slice(0, maxColumns);
}
