// What a run keeps of its bytes: a growing byte buffer (the answers sent,
// each output stream) and the program's output streams, whose text is
// decoded as it comes.
(function (exports) {
  'use strict';

  // A growing byte buffer: append(chunk), bytes() (a copy), length.
  function makeBytes() {
    let bytes = new Uint8Array(4096);
    let length = 0;
    return {
      get length() { return length; },
      append(chunk) {
        if (length + chunk.length > bytes.length) {
          const grown = new Uint8Array(Math.max(bytes.length * 2, length + chunk.length));
          grown.set(bytes.subarray(0, length));
          bytes = grown;
        }
        bytes.set(chunk, length);
        length += chunk.length;
      },
      bytes() { return bytes.slice(0, length); },
    };
  }

  // One output stream of a program: put(byte) as the program writes, and
  // take() the text of what came since the last take ('' when nothing did),
  // which is then also in `text` and in bytes(). A character cut between
  // two takes comes whole with the second.
  function makeStream() {
    const decoder = new TextDecoder('utf-8');
    const kept = makeBytes();
    let pending = [];
    return {
      text: '',
      put(byte) { pending.push(byte & 0xff); },
      bytes() { return kept.bytes(); },
      take() {
        if (pending.length === 0) return '';
        const chunk = Uint8Array.from(pending);
        pending = [];
        kept.append(chunk);
        const text = decoder.decode(chunk, { stream: true });
        this.text += text;
        return text;
      },
    };
  }

  exports.makeBytes = makeBytes;
  exports.makeStream = makeStream;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
