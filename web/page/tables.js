// The side pane's tables: captions as column headers, each row's first text as its row header,
// so that a screen reader names every cell by both.

/** @param {HTMLTableRowElement} head @param {string[]} captions */
export function setColumnHeaders(head, captions) {
  head.replaceChildren(
    ...captions.map((caption) => {
      const cell = document.createElement("th");
      cell.scope = "col";
      cell.textContent = caption;
      return cell;
    }),
  );
}

/** @param {string[]} texts the row header's text, then the cells' */
export function headedRow([header, ...cells]) {
  const line = document.createElement("tr");
  const headerCell = document.createElement("th");
  headerCell.scope = "row";
  headerCell.textContent = header;
  line.append(
    headerCell,
    ...cells.map((text) => {
      const cell = document.createElement("td");
      cell.textContent = text;
      return cell;
    }),
  );
  return line;
}
