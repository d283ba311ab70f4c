// The side pane's views (the plot, the working and the convergence) as tabs: a click or the arrow keys,
// Home and End choose one; Tab goes from the chosen tab into its panel.

/**
 * @param {HTMLElement} tabList
 * @param {(panel: string) => void} [chose] told the chosen panel's id
 */
export function installSideViews(tabList, chose) {
  const tabs = /** @type {HTMLButtonElement[]} */ ([...tabList.querySelectorAll('[role="tab"]')]);
  /** @param {HTMLButtonElement} chosen */
  const choose = (chosen) => {
    for (const tab of tabs) {
      const selected = tab === chosen;
      tab.setAttribute("aria-selected", String(selected));
      tab.tabIndex = selected ? 0 : -1;
      const panel = document.getElementById(String(tab.getAttribute("aria-controls")));
      if (panel) panel.hidden = !selected;
    }
    chose?.(String(chosen.getAttribute("aria-controls")));
  };
  for (const tab of tabs) tab.addEventListener("click", () => choose(tab));
  tabList.addEventListener("keydown", (event) => {
    const at = tabs.indexOf(/** @type {HTMLButtonElement} */ (event.target));
    const next = {
      ArrowLeft: at - 1,
      ArrowRight: at + 1,
      Home: 0,
      End: tabs.length - 1,
    }[event.key];
    if (at < 0 || next === undefined) return;
    event.preventDefault();
    const tab = tabs[(next + tabs.length) % tabs.length];
    choose(tab);
    tab.focus();
  });
}
