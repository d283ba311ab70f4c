// The hosted folder (build-web/site) served on a loopback port, as any static server would.
import { createServer } from "node:http";
import { readFileSync } from "node:fs";
import { extname, join, normalize } from "node:path";
import { buildDir } from "./browser.mjs";

/** @returns {Promise<import("node:http").Server>} */
export function serveSite() {
  const root = join(buildDir, "site");
  const types = {
    ".html": "text/html",
    ".js": "text/javascript",
    ".css": "text/css",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
  };
  const server = createServer((request, response) => {
    const path = normalize(join(root, new URL(request.url ?? "/", "http://x").pathname));
    const file = path.endsWith("/") ? join(path, "index.html") : path;
    try {
      if (!file.startsWith(root)) throw new Error("outside");
      const body = readFileSync(file);
      response.writeHead(200, {
        "content-type":
          types[/** @type {keyof types} */ (extname(file))] ?? "application/octet-stream",
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

/** The address a served folder answers on. @param {import("node:http").Server} server */
export function addressOf(server) {
  const address = server.address();
  return address && typeof address === "object" ? `http://127.0.0.1:${address.port}/` : "";
}
