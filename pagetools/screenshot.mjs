// Refreshes docs/screenshot-web.png: the page in headless Chromium after a calculation at 30
// degrees, the plot beside the window.
// Usage: node pagetools/screenshot.mjs OUT.png   (after bash scripts/web.sh --build)
import { launch, openPage } from "./tests/browser.mjs";

const out = process.argv[2] ?? "docs/screenshot-web.png";
const browser = await launch();
const { page } = await openPage(browser, { width: 1000, height: 640 });
await page.fill("#angle", "30");
await page.click("#calculate");
await page.evaluate(() => /** @type {HTMLElement} */ (document.activeElement)?.blur());
await page.screenshot({ path: out });
await browser.close();
console.log(`wrote ${out}`);
