// What the page downloads, kept instead of saved: the page hands each file to the browser by a
// link to its blob, which the test takes at the link's click.

/** @typedef {import("./engines.mjs").EnginePage} EnginePage */

/** Keeps what the page downloads instead of saving it. @param {EnginePage} page */
export const catchDownloads = (page) =>
  page.evaluate(() => {
    /** @type {{ name: string, blob?: Blob }[]} */
    const downloads = [];
    // @ts-ignore: a note for the test
    window.downloads = downloads;
    /** @type {Map<string, Blob>} */
    const blobs = new Map();
    const createObjectURL = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      const url = createObjectURL(blob);
      if (blob instanceof Blob) blobs.set(url, blob);
      return url;
    };
    HTMLAnchorElement.prototype.click = function () {
      downloads.push({ name: this.download, blob: blobs.get(this.href) });
    };
  });

/** @param {EnginePage} page @returns {Promise<{ name: string, text: string }[]>} */
export const downloads = (page) =>
  page.evaluate(() =>
    Promise.all(
      // @ts-ignore: the note above
      window.downloads.map(async (/** @type {{ name: string, blob?: Blob }} */ d) => ({
        name: d.name,
        text: d.blob ? await d.blob.text() : "",
      })),
    ),
  );
