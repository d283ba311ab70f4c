// The core module's classes and functions as the page calls them, made from the table the module
// gives (pagecore/Methods.h). A call writes its arguments as one tape of tagged values into the
// module's memory, and reads its result from another (pagecore/Tape.h): numbers bit for bit, texts
// as UTF-8. A hand-made binding, not a generated one: it costs the page next to nothing at start.

/** @typedef {import("./kelmora-core.js").KelmoraCoreModule} KelmoraCoreModule */
/** @typedef {import("./kelmora-core.js").CoreExports} CoreExports */

/**
 * The tape's tags by name, their numbers as the module gives them (the first line of its table).
 * @typedef {Record<"null" | "false" | "true" | "number" | "text" | "list" | "record" | "end" |
 *   "numbers" | "object" | "error", number>} TapeTags
 */

/** Where an object of one of the module's classes lives in its memory. */
const coreAddress = Symbol("address");
/** Set on the objects the page made with new, which it may free. */
const pageOwned = Symbol("owned");

/**
 * The module's table made into the page's classes, functions and constants.
 * @param {CoreExports} exports
 * @returns {KelmoraCoreModule}
 */
export function bindCore(exports) {
  const decoder = new TextDecoder();
  // The table is one text (a tag byte, its length, its bytes), read before the tags are known;
  // its first line names the tags.
  const tableAt = exports._kelmora_methods();
  const tableLength = new DataView(exports.HEAPU8.buffer).getUint32(tableAt + 1, true);
  const [tagLine, ...lines] = decoder
    .decode(exports.HEAPU8.subarray(tableAt + 5, tableAt + 5 + tableLength))
    .split("\n");
  const TapeTag = /** @type {TapeTags} */ (
    Object.fromEntries(tagLine.split(" ").map((name, number) => [name, number]))
  );
  const arguments_ = new ArgumentTape(TapeTag);
  let data = new DataView(exports.HEAPU8.buffer);
  // Where calls' arguments go in the module's memory, and how many bytes fit there.
  let argumentsAt = 0;
  let argumentsRoom = 0;
  /** @type {Map<string, Record<string, any>>} */
  const prototypes = new Map();
  /** @param {string} owner */
  function prototypeOf(owner) {
    let prototype = prototypes.get(owner);
    if (!prototype) prototypes.set(owner, (prototype = {}));
    return prototype;
  }

  /**
   * The value the tape holds at `at`, in the module's memory as it is now.
   * @param {number} at
   */
  function readResult(at) {
    const bytes = exports.HEAPU8;
    if (data.buffer !== bytes.buffer) data = new DataView(bytes.buffer); // the memory grew
    const word = () => {
      const value = data.getUint32(at, true);
      at += 4;
      return value;
    };
    const text = () => {
      const end = word() + at;
      let value = "";
      // Most texts are a few ASCII characters: read here, they spare a call into the browser.
      if (end - at <= 32)
        for (let i = at; i < end; ++i) {
          const byte = bytes[i];
          if (byte > 0x7f) {
            value = decoder.decode(bytes.subarray(at, end));
            break;
          }
          value += String.fromCharCode(byte);
        }
      else value = decoder.decode(bytes.subarray(at, end));
      at = end;
      return value;
    };
    /** @returns {any} */
    function value() {
      switch (bytes[at++]) {
        case TapeTag.null:
          return null;
        case TapeTag.false:
          return false;
        case TapeTag.true:
          return true;
        case TapeTag.number: {
          const number = data.getFloat64(at, true);
          at += 8;
          return number;
        }
        case TapeTag.text:
          return text();
        case TapeTag.list: {
          const list = [];
          while (bytes[at] !== TapeTag.end) list.push(value());
          ++at;
          return list;
        }
        case TapeTag.record: {
          /** @type {Record<string, any>} */
          const record = {};
          while (bytes[at] !== TapeTag.end) record[value()] = value();
          ++at;
          return record;
        }
        case TapeTag.numbers: {
          const numbers = new Float64Array(word());
          for (let i = 0; i < numbers.length; ++i, at += 8) numbers[i] = data.getFloat64(at, true);
          return numbers;
        }
        case TapeTag.object: {
          const object = Object.create(prototypeOf(text()));
          object[coreAddress] = word();
          return object;
        }
        case TapeTag.error:
          throw new Error(text());
        default:
          throw new Error("The core's answer cannot be read.");
      }
    }
    return value();
  }

  /**
   * @param {number} method @param {number} self @param {unknown[]} values
   */
  function call(method, self, values) {
    const tape = arguments_.write(values);
    if (tape.length > argumentsRoom) {
      argumentsRoom = Math.max(tape.length, 2 * argumentsRoom, 1024);
      argumentsAt = exports._kelmora_arguments(argumentsRoom);
    }
    exports.HEAPU8.set(tape, argumentsAt);
    return readResult(exports._kelmora_call(method, self, tape.length));
  }

  /** @type {Record<string, any>} */
  const core = {};
  lines.forEach((line, method) => {
    const [kind, owner, name] = line.split(" ");
    if (kind === "constructor")
      // Called with new: the object it returns is the new object, the page's to free.
      core[owner] = function (/** @type {unknown[]} */ ...values) {
        const object = call(method, 0, values);
        object[pageOwned] = true;
        return object;
      };
    else if (kind === "destructor")
      // Frees an object the page made; one a session holds is freed with the session.
      prototypeOf(owner)[name] = /** @this {any} */ function () {
        if (!this[pageOwned]) throw new Error(`This ${owner} belongs to another object.`);
        call(method, this[coreAddress], []);
        this[coreAddress] = 0;
      };
    else if (kind === "method")
      prototypeOf(owner)[name] = /** @this {any} */ function (/** @type {unknown[]} */ ...values) {
        return call(method, this[coreAddress], values);
      };
    else if (kind === "constant") core[name] = call(method, 0, []);
    else core[name] = (/** @type {unknown[]} */ ...values) => call(method, 0, values);
  });
  return /** @type {KelmoraCoreModule} */ (core);
}

/** A call's arguments as the module reads them, written into one growing buffer. */
class ArgumentTape {
  /** @param {TapeTags} tags */
  constructor(tags) {
    this.tags = tags;
  }
  bytes = new Uint8Array(1024);
  data = new DataView(this.bytes.buffer);
  length = 0;
  encoder = new TextEncoder();

  /** @param {unknown[]} values @returns {Uint8Array} */
  write(values) {
    this.length = 0;
    for (const value of values) this.value(value);
    return this.bytes.subarray(0, this.length);
  }

  /** @param {number} count */
  room(count) {
    if (this.length + count <= this.bytes.length) return;
    const larger = new Uint8Array(Math.max(2 * this.bytes.length, this.length + count));
    larger.set(this.bytes.subarray(0, this.length));
    this.bytes = larger;
    this.data = new DataView(larger.buffer);
  }

  /** @param {number} tag */
  tag(tag) {
    this.room(1);
    this.bytes[this.length++] = tag;
  }

  /** @param {unknown} value */
  value(value) {
    if (value === null || value === undefined) this.tag(this.tags.null);
    else if (typeof value === "boolean") this.tag(value ? this.tags.true : this.tags.false);
    else if (typeof value === "number") {
      this.tag(this.tags.number);
      this.room(8);
      this.data.setFloat64(this.length, value, true);
      this.length += 8;
    } else if (typeof value === "string") {
      // Any text is at most three bytes a UTF-16 unit in UTF-8.
      this.room(5 + 3 * value.length);
      this.bytes[this.length] = this.tags.text;
      const { written } = this.encoder.encodeInto(value, this.bytes.subarray(this.length + 5));
      this.data.setUint32(this.length + 1, written, true);
      this.length += 5 + written;
    } else if (Array.isArray(value)) {
      this.tag(this.tags.list);
      for (const item of value) this.value(item);
      this.tag(this.tags.end);
    } else throw new TypeError(`The core takes no ${typeof value} here.`);
  }
}
