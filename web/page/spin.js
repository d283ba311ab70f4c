// A spin box whose value exists only as its text, as on the desktop: reading parses the text
// (the lower bound when it is not a whole number), writing brings the value into the bounds
// (none when both are equal), Up/Down and the arrows step, typed keys are filtered, and a
// number outside the bounds is brought to the nearest end when the focus leaves for another
// control. The number rules come from the core through `rules`.

const INT32_MIN = -2147483648;
const INT32_MAX = 2147483647;

/**
 * @typedef {{ read: (text: string) => number | null, write: (value: number) => string,
 *             decimalMark: () => string }} SpinTextRules
 */

export class SpinEdit {
  /**
   * @param {HTMLInputElement} input
   * @param {SpinTextRules} rules
   */
  constructor(input, rules) {
    this.input = input;
    this.rules = rules;
    this.min = 0;
    this.max = 0;
    this.increment = 1;
    /** @type {() => void} */
    this.onChange = () => {};
    this.#addArrows();
    input.addEventListener("input", () => this.#changed());
    input.addEventListener("keydown", (event) => this.#keyDown(event));
    input.addEventListener("beforeinput", (event) => this.#beforeInput(event));
    input.addEventListener("blur", () => this.#left());
    this.#describe();
  }

  get text() {
    return this.input.value;
  }

  set text(value) {
    if (this.input.value === value) return;
    this.input.value = value;
    this.#changed();
  }

  value() {
    const read = this.rules.read(this.text);
    return read === null ? this.min : read;
  }

  /** @param {number} value */
  setValue(value) {
    this.text = this.rules.write(this.#bounded(value));
  }

  /** @param {number} value */
  setMinValue(value) {
    this.min = value;
    this.#describe();
  }

  /** @param {number} value */
  setMaxValue(value) {
    this.max = value;
    this.#describe();
  }

  /** @param {number} sign */
  stepBy(sign) {
    this.setValue(this.#bounded(this.value() + sign * this.increment));
  }

  /** @param {number} value */
  #bounded(value) {
    if (this.min !== this.max) value = Math.min(Math.max(value, this.min), this.max);
    // Without bounds a step past the 32-bit range stops at its end instead of wrapping.
    return Math.min(Math.max(value, INT32_MIN), INT32_MAX);
  }

  #changed() {
    this.#describe();
    this.onChange();
  }

  #describe() {
    const read = this.rules.read(this.text);
    if (read === null) this.input.removeAttribute("aria-valuenow");
    else this.input.setAttribute("aria-valuenow", String(read));
    this.input.setAttribute("aria-valuetext", this.text);
    if (this.min !== this.max) {
      this.input.setAttribute("aria-valuemin", String(this.min));
      this.input.setAttribute("aria-valuemax", String(this.max));
    }
  }

  /** @param {string} c */
  #accepts(c) {
    return (c >= "0" && c <= "9") || c === "+" || c === "-" || c === this.rules.decimalMark();
  }

  /** @param {KeyboardEvent} event */
  #keyDown(event) {
    if (event.key === "ArrowUp" || event.key === "ArrowDown") {
      event.preventDefault();
      this.stepBy(event.key === "ArrowUp" ? 1 : -1);
    } else if (event.key === "Enter") {
      event.preventDefault(); // refused, as the desktop box beeps
    }
  }

  /** @param {InputEvent} event */
  #beforeInput(event) {
    // Typed characters are filtered; pasted and dropped text is kept whole.
    if (event.inputType !== "insertText" && event.inputType !== "insertCompositionText") return;
    const typed = event.data ?? "";
    if (![...typed].every((c) => this.#accepts(c))) event.preventDefault();
  }

  #left() {
    // Switching to another window or tab is not leaving the box.
    if (!document.hasFocus()) return;
    const typed = this.rules.read(this.text);
    if (typed !== null && this.#bounded(typed) !== typed) this.setValue(typed);
  }

  #addArrows() {
    const arrows = document.createElement("div");
    arrows.className = "arrows";
    for (const [sign, glyph] of /** @type {const} */ ([
      [1, "\u25B2"],
      [-1, "\u25BC"],
    ])) {
      const button = document.createElement("button");
      button.type = "button";
      button.tabIndex = -1;
      button.textContent = glyph;
      button.setAttribute("aria-hidden", "true");
      button.addEventListener("pointerdown", (event) => {
        event.preventDefault(); // the focus goes to the box, not the arrow
        this.input.focus();
        this.stepBy(sign);
      });
      arrows.append(button);
    }
    this.input.after(arrows);
  }
}
