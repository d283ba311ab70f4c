// Untrusted text as it is shown, as the desktop shows it: whole clusters, one line where one
// line is meant. What is stored is never changed; these only make what a person reads.

/** @type {Intl.Segmenter | undefined} made when first needed: it loads the browser's break rules */
let segmenter;
const graphemes = () => (segmenter ??= new Intl.Segmenter(undefined, { granularity: "grapheme" }));

/**
 * At most `head` + `tail` user-perceived characters (grapheme clusters): the first `head`,
 * "…", the last `tail`. A surrogate pair or a letter with its marks is never split. Only the
 * kept clusters are visited (and the text's length in code units), so a megabyte costs no
 * more than a line.
 * @param {string} text @param {number} head @param {number} tail
 */
export function shortenedAtClusters(text, head, tail) {
  const limit = head + tail;
  if (text.length <= limit) return text; // every cluster is at least one code unit
  let headEnd = 0;
  let count = 0;
  for (const { index, segment } of graphemes().segment(text)) {
    if (count === head) break;
    headEnd = index + segment.length;
    ++count;
  }
  // Clusters from the end: segment a stretch long enough for the tail, widened until it is
  // (a stretch that starts inside a cluster resyncs at the next boundary).
  let tailStart = text.length;
  if (tail > 0) {
    for (let start = Math.max(headEnd, text.length - tail * 8); ;) {
      const starts = [...graphemes().segment(text.slice(start))].map((s) => start + s.index);
      if (starts.length > tail) {
        tailStart = starts[starts.length - tail];
        break;
      }
      if (start === headEnd) return text; // no more than head + tail clusters after all
      start = Math.max(headEnd, text.length - (text.length - start) * 4);
    }
  }
  return `${text.slice(0, headEnd)}\u2026${text.slice(tailStart)}`;
}

// Line and paragraph separators and the other control characters (Unicode's Cc: U+0000-U+001F
// and U+007F-U+009F, spelled out so that the pattern needs no Unicode property tables at start),
// and the bidirectional controls, which could make "12" read as "21".
const breaksOrTurns = /[\0-\x1f\x7f-\x9f\u2028\u2029\u202A-\u202E\u2066-\u2069\u200E\u200F\u061C]/g;

/** One line: each such character shown as the replacement character, which every font has.
 * @param {string} text */
export function onOneLine(text) {
  return text.replace(breaksOrTurns, "\uFFFD");
}
