// Inflates raw DEFLATE data (RFC 1951) at once. The platform inflates only through streams,
// which answer later; this serves the one caller that cannot wait: the module's second part
// asked for before it was made in the background (corebinding's parts).

/** A canonical Huffman code: how many codes of each length, and the symbols in code order. */
class Huffman {
  /** @param {Uint8Array} lengths each symbol's code length, 0 for none */
  constructor(lengths) {
    this.counts = new Uint16Array(16);
    for (const length of lengths) this.counts[length]++;
    this.counts[0] = 0;
    const offsets = new Uint16Array(16);
    for (let length = 1; length < 16; ++length)
      offsets[length] = offsets[length - 1] + this.counts[length - 1];
    this.symbols = new Uint16Array(lengths.length);
    lengths.forEach((length, symbol) => {
      if (length) this.symbols[offsets[length]++] = symbol;
    });
  }
}

const LENGTH_BASE = [
  3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131,
  163, 195, 227, 258,
];
const LENGTH_EXTRA = [
  0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0,
];
const DISTANCE_BASE = [
  1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049,
  3073, 4097, 6145, 8193, 12289, 16385, 24577,
];
const DISTANCE_EXTRA = [
  0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13,
];
// The order in which a dynamic block gives the code lengths' own code lengths.
const LENGTHS_ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

/** @param {Uint8Array} input @returns {Uint8Array} */
export function inflateRaw(input) {
  let out = new Uint8Array(input.length * 4 + 1024);
  let size = 0;
  let at = 0; // in bits
  const bits = (/** @type {number} */ count) => {
    let value = 0;
    for (let i = 0; i < count; ++i, ++at) {
      if (at >> 3 >= input.length) throw new Error("The compressed data ends too soon.");
      value |= ((input[at >> 3] >> (at & 7)) & 1) << i;
    }
    return value;
  };
  const decode = (/** @type {Huffman} */ code) => {
    let value = 0;
    let first = 0;
    let index = 0;
    for (let length = 1; length < 16; ++length) {
      value |= bits(1);
      const count = code.counts[length];
      if (value - first < count) return code.symbols[index + value - first];
      index += count;
      first = (first + count) << 1;
      value <<= 1;
    }
    throw new Error("The compressed data holds a code it does not define.");
  };
  const put = (/** @type {number} */ byte) => {
    if (size === out.length) {
      const larger = new Uint8Array(out.length * 2);
      larger.set(out);
      out = larger;
    }
    out[size++] = byte;
  };
  const fixedLengths = new Uint8Array(288).fill(8, 0, 144).fill(9, 144, 256).fill(7, 256, 280);
  fixedLengths.fill(8, 280, 288);
  const fixed = [new Huffman(fixedLengths), new Huffman(new Uint8Array(30).fill(5))];
  let last = 0;
  while (!last) {
    last = bits(1);
    const type = bits(2);
    if (type === 0) {
      at = (at + 7) & ~7;
      const length = bits(16);
      bits(16); // its complement
      for (let i = 0; i < length; ++i) put(bits(8));
      continue;
    }
    let [literals, distances] = fixed;
    if (type === 2) {
      const literalCount = bits(5) + 257;
      const distanceCount = bits(5) + 1;
      const lengthsCount = bits(4) + 4;
      const lengthLengths = new Uint8Array(19);
      for (let i = 0; i < lengthsCount; ++i) lengthLengths[LENGTHS_ORDER[i]] = bits(3);
      const lengthCode = new Huffman(lengthLengths);
      const lengths = new Uint8Array(literalCount + distanceCount);
      for (let i = 0; i < lengths.length;) {
        const symbol = decode(lengthCode);
        if (symbol < 16) lengths[i++] = symbol;
        else {
          const repeat = symbol === 16 ? 3 + bits(2) : symbol === 17 ? 3 + bits(3) : 11 + bits(7);
          const value = symbol === 16 ? lengths[i - 1] : 0;
          lengths.fill(value, i, i + repeat);
          i += repeat;
        }
      }
      literals = new Huffman(lengths.subarray(0, literalCount));
      distances = new Huffman(lengths.subarray(literalCount));
    } else if (type !== 1) throw new Error("The compressed data holds a block of no known kind.");
    for (let symbol = decode(literals); symbol !== 256; symbol = decode(literals)) {
      if (symbol < 256) {
        put(symbol);
        continue;
      }
      const length = LENGTH_BASE[symbol - 257] + bits(LENGTH_EXTRA[symbol - 257]);
      const code = decode(distances);
      const distance = DISTANCE_BASE[code] + bits(DISTANCE_EXTRA[code]);
      for (let i = 0; i < length; ++i) put(out[size - distance]);
    }
  }
  return out.slice(0, size);
}
