// A spin box's view: an input with two arrows, drawn from the spin box model. Typed text, keys,
// the arrows and leaving the box go to the model, which holds every rule (the text as the value,
// the bounds, the steps, the key filter, bringing a number to the nearest bound on leaving).

/** @typedef {import("./kelmora-core").SpinModel} SpinModel */

export class SpinEdit {
  /**
   * @param {HTMLInputElement} input
   * @param {SpinModel} model
   * @param {() => void} changed told after each action passed to the model, to redraw the window
   */
  constructor(input, model, changed) {
    this.input = input;
    this.model = model;
    this.changed = changed;
    this.#addArrows();
    input.addEventListener("input", () => this.#act(() => model.setText(input.value)));
    input.addEventListener("keydown", (event) => this.#keyDown(event));
    input.addEventListener("beforeinput", (event) => this.#beforeInput(event));
    input.addEventListener("blur", () => {
      // Switching to another window or tab is not leaving the box.
      if (document.hasFocus()) this.#act(() => model.leave());
    });
    this.render();
  }

  /** Draws the model's text and tells assistive technology the value and bounds. */
  render() {
    const text = this.model.text();
    if (this.input.value !== text) this.input.value = text;
    const read = this.model.reading();
    if (read === null) this.input.removeAttribute("aria-valuenow");
    else this.input.setAttribute("aria-valuenow", String(read));
    this.input.setAttribute("aria-valuetext", text);
    if (this.model.bounded()) {
      this.input.setAttribute("aria-valuemin", String(this.model.minValue()));
      this.input.setAttribute("aria-valuemax", String(this.model.maxValue()));
    }
  }

  /** @param {() => unknown} action an action on the model */
  #act(action) {
    action();
    this.changed();
  }

  /** @param {KeyboardEvent} event */
  #keyDown(event) {
    this.#act(() => {
      if (this.model.keyDown(event.key) !== "ignored") event.preventDefault();
    });
  }

  /** @param {InputEvent} event */
  #beforeInput(event) {
    // Typed characters are filtered; pasted and dropped text is kept whole.
    if (event.inputType !== "insertText" && event.inputType !== "insertCompositionText") return;
    if (!this.model.acceptsTyped(event.data ?? "")) event.preventDefault();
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
        this.#act(() => this.model.stepBy(sign));
      });
      arrows.append(button);
    }
    this.input.after(arrows);
  }
}
