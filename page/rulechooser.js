// The side views' arithmetic rule (the working's and the convergence's), chosen by its kind and its count from the core's table of
// kinds (core/Decimal.h): Exact, or so many significant digits or decimal places, rounded or
// chopped. The session keeps it; the results never change with it.

/**
 * @typedef {import("./kelmora-core").KelmoraCoreModule} Core
 * @typedef {import("./kelmora-core").WindowSession} WindowSession
 */

export class RuleChooser {
  /**
   * @param {HTMLElement} box the chooser's box beside the tabs
   * @param {Core} core
   * @param {WindowSession} session
   * @param {() => void} chosen told after a new rule is the session's
   */
  constructor(box, core, session, chosen) {
    this.box = box;
    this.kinds = core.arithmeticRuleKinds();
    this.kind = /** @type {HTMLSelectElement} */ (box.querySelector("select"));
    this.count = /** @type {HTMLInputElement} */ (box.querySelector("input"));
    /** @type {HTMLElement} */ (box.querySelector("label")).textContent =
      core.arithmeticRuleCaption();
    this.kind.append(...this.kinds.map((kind) => new Option(kind.caption)));
    this.kind.title = core.arithmeticRuleHint();
    this.kind.addEventListener("change", () => {
      const kind = this.kinds[this.kind.selectedIndex];
      this.count.min = String(kind.fewest);
      this.count.max = String(kind.most);
      this.count.value = kind.most ? String(kind.usual) : "";
      this.count.disabled = kind.most === 0;
      this.#choose(session, chosen);
    });
    this.count.addEventListener("change", () => this.#choose(session, chosen));
  }

  /** @param {WindowSession} session @param {() => void} chosen */
  #choose(session, chosen) {
    const kind = this.kinds[this.kind.selectedIndex];
    // A count out of its range is brought into it, as a spin box brings its value.
    const count = Math.min(Math.max(Math.round(Number(this.count.value)), kind.fewest), kind.most);
    if (kind.most) this.count.value = String(count);
    if (session.setSideRule(kind.most ? `${kind.name}:${count}` : kind.name)) chosen();
  }

  /** @param {boolean} shown */
  show(shown) {
    this.box.hidden = !shown;
  }
}
