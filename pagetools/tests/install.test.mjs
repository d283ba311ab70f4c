// The hosted folder as an installable app, in Chromium: its manifest is read with its icon and
// nothing keeps the page from being installed, its service worker takes control, and with the
// network gone a reload gives a working page that calculates.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { chromiumArgs, chromiumPath } from "./browser.mjs";
import { addressOf, serveSite } from "./serve.mjs";

test("the hosted page installs and works offline", async () => {
  const server = await serveSite();
  // A profile of its own, as a user's: a page is never installable in a private window.
  const profile = mkdtempSync(join(tmpdir(), "kelmora-install-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    args: chromiumArgs,
    viewport: { width: 900, height: 700 },
  });
  try {
    const page = await context.newPage();
    /** @type {string[]} */
    const problems = [];
    page.on("pageerror", (error) => problems.push(error.message));
    await page.goto(addressOf(server));
    await page.waitForSelector("html[data-ready=true]");

    const cdp = await context.newCDPSession(page);
    const { errors, data } = await cdp.send("Page.getAppManifest");
    assert.deepEqual(errors, []);
    const manifest = JSON.parse(String(data));
    assert.equal(manifest.name, "Kelmora");
    assert.equal(manifest.display, "standalone");
    assert.deepEqual(
      manifest.icons.map((/** @type {{ src: string }} */ icon) => icon.src),
      ["icons/kelmora.svg"],
    );

    // The worker installs, caches the page's files and takes control of the page.
    const controlled = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((resolve) =>
          navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }),
        );
      return Boolean(navigator.serviceWorker.controller);
    });
    assert.ok(controlled, "the service worker controls the page");
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    const caches = await page.evaluate(() => window.caches.keys());
    assert.equal(caches.length, 1);
    assert.match(caches[0], /^kelmora-[0-9a-f]{16}$/);

    // Offline, the server gone too: a reload still gives a page that calculates.
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector("html[data-ready=true]");
    await page.fill("#angle", "30");
    await page.click("#calculate");
    assert.equal(await page.inputValue("#results-estimate"), "0.502095");
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
    server.closeAllConnections();
    server.close();
  }
});
