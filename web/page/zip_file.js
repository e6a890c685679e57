// Several files in one download: a ZIP archive of stored (uncompressed)
// entries, which every system's archive tool opens. synthra-sheet's module
// in the page makes a crowd's Foundry VTT module with it: no zip library
// builds for the page here (libzip and minizip need zlib, whose
// emscripten build fetches its sources from the network, and Debian ships
// no sources of them to build from).
(function (exports) {
  'use strict';

  const CRC_TABLE = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
      let c = n;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c >>> 0;
    }
    return table;
  })();

  // The CRC-32 of `bytes`, as ZIP records it.
  function crc32(bytes) {
    let c = 0xffffffff;
    for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  }

  // A little-endian record of `fields`, each [bytes, value].
  function record(fields) {
    const size = fields.reduce((sum, [bytes]) => sum + bytes, 0);
    const view = new DataView(new ArrayBuffer(size));
    let at = 0;
    for (const [bytes, value] of fields) {
      if (bytes === 4) view.setUint32(at, value, true);
      else view.setUint16(at, value, true);
      at += bytes;
    }
    return new Uint8Array(view.buffer);
  }

  // The archive of `files`, [{name, bytes}] (or {name, text}), as bytes
  // (a Uint8Array); names in UTF-8.
  function zipBytes(files) {
    const encoder = new TextEncoder();
    const parts = [];
    const central = [];
    let offset = 0;
    for (const file of files) {
      const name = encoder.encode(file.name);
      const data = file.bytes !== undefined ? file.bytes : encoder.encode(file.text);
      const crc = crc32(data);
      // Version 2.0, UTF-8 names (flag bit 11), stored, no date.
      const common = [[2, 20], [2, 0x0800], [2, 0], [2, 0], [2, 0x21], [4, crc],
                      [4, data.length], [4, data.length], [2, name.length], [2, 0]];
      const local = record([[4, 0x04034b50]].concat(common));
      parts.push(local, name, data);
      central.push(record([[4, 0x02014b50], [2, 20]].concat(common,
        [[2, 0], [2, 0], [2, 0], [4, 0], [4, offset]])), name);
      offset += local.length + name.length + data.length;
    }
    const centralSize = central.reduce((sum, part) => sum + part.length, 0);
    const end = record([[4, 0x06054b50], [2, 0], [2, 0], [2, files.length], [2, files.length],
                        [4, centralSize], [4, offset], [2, 0]]);
    const all = parts.concat(central, [end]);
    const bytes = new Uint8Array(all.reduce((sum, part) => sum + part.length, 0));
    let at = 0;
    for (const part of all) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes;
  }

  exports.crc32 = crc32;
  exports.zipBytes = zipBytes;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
