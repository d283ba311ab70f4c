// Keeps a read-only field's text whole in view, as the core's rule says (controls/TextFit.h): a
// smaller font for a text wider than the field, then its end in view; the whole text first in
// its tooltip, above the field's hint. The desktop's fields do the same (widgets/FittedField.cpp).

/** @typedef {import("./kelmora-core").KelmoraCoreModule} Core */

export class FittedField {
  /** @param {HTMLInputElement} field @param {Core} core @param {string} hint */
  constructor(field, core, hint) {
    this.field = field;
    this.core = core;
    this.hint = hint;
    /** @type {HTMLSpanElement | null} lays the text out as the field does, to measure it */
    this.ruler = null;
  }

  /** The text's width in the engine's own layout, at a font size. @param {string} size */
  #width(size) {
    const ruler = /** @type {HTMLSpanElement} */ (this.ruler);
    ruler.style.fontSize = size;
    return ruler.getBoundingClientRect().width;
  }

  /** After the field's text changed: measured only then, never at start. */
  fit() {
    const field = this.field;
    const text = field.value;
    field.style.fontSize = "";
    field.title = this.hint;
    if (!text) return;
    const style = getComputedStyle(field);
    if (!this.ruler) {
      this.ruler = document.createElement("span");
      Object.assign(this.ruler.style, {
        position: "absolute",
        visibility: "hidden",
        whiteSpace: "pre",
        left: "-10000px",
        top: "0",
      });
      this.ruler.setAttribute("aria-hidden", "true");
      document.body.append(this.ruler);
    }
    this.ruler.style.font = style.font;
    this.ruler.textContent = text;
    const size = parseFloat(style.fontSize);
    const room = field.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    // The rule's scales, largest first: the first whose layout fits, else the smallest with the
    // text's end in view.
    const scales = this.core.fitScales(this.#width(`${size}px`), room);
    let showEnd = false;
    if (scales.length) {
      const fits = scales.find((scale) => this.#width(`${size * scale}px`) <= room);
      showEnd = fits === undefined;
      field.style.fontSize = `${size * (fits ?? scales[scales.length - 1])}px`;
      field.title = `${text}\n${this.hint}`;
    }
    field.scrollLeft = showEnd ? field.scrollWidth : 0;
  }
}
