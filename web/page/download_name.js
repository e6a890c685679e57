// How the page names a sheet's file: as the player reads it, and the name
// a download is offered under, the sheet's own where a browser takes it as
// it stands, else the nearest name it does take. Browsers
// rewrite some characters in a download's name and cancel a download whose
// name is too long for the disk, without a word.
(function (exports) {
  'use strict';

  // The most bytes a download's name may have, with room left for the
  // browser's own suffix while the file comes in.
  const MOST_BYTES = 200;

  const encoder = new TextEncoder();

  // `name` with each character a browser would rewrite as "_", a leading dot
  // too (a hidden file), cut at the end of a character so that with
  // `suffix` after it it holds at most MOST_BYTES.
  function downloadName(name, suffix = '') {
    const most = MOST_BYTES - encoder.encode(suffix).length;
    let safe = name.replace(/[/\\:*?"<>|~\u0000-\u001f\u007f-\u009f\u200b-\u200f\u2028-\u202e\u2060-\u2064\ufeff]/g, '_')
      .replace(/^\./, '_');
    if (encoder.encode(safe).length > most) {
      let kept = '';
      let bytes = 0;
      for (const c of safe) {
        const size = encoder.encode(c).length;
        if (bytes + size > most) break;
        kept += c;
        bytes += size;
      }
      safe = kept;
    }
    return (safe === '' ? 'sheet' : safe) + suffix;
  }

  // A file name's bytes as the page shows the name: as it is when it is
  // UTF-8; else escaped as C writes it ("\xff" for a byte that is not part
  // of a character, "\\" for a backslash, "\n", "\t" and "\r", "\x1b"
  // for another control byte), so that each name shows as one line that
  // tells it from any other.
  function shownName(bytes) {
    if (isUtf8(bytes)) return new TextDecoder('utf-8').decode(bytes);
    const named = { 0x5c: '\\\\', 0x0a: '\\n', 0x09: '\\t', 0x0d: '\\r' };
    const hex = (b) => '\\x' + b.toString(16).padStart(2, '0');
    let shown = '';
    for (let i = 0; i < bytes.length;) {
      const size = characterSize(bytes, i);
      if (size > 1) {
        shown += new TextDecoder().decode(bytes.subarray(i, i + size));
        i += size;
        continue;
      }
      const b = bytes[i++];
      shown += named[b] || (b < 0x20 || b >= 0x7f ? hex(b) : String.fromCharCode(b));
    }
    return shown;
  }

  // The length of the UTF-8 character at bytes[i], or 0 when none starts
  // there.
  function characterSize(bytes, i) {
    const lead = bytes[i];
    if (lead < 0x80) return 1;
    const size = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    if (size === 0 || i + size > bytes.length) return 0;
    try {
      new TextDecoder('utf-8', { fatal: true }).decode(bytes.subarray(i, i + size));
      return size;
    } catch (e) {
      return 0;
    }
  }

  function isUtf8(bytes) {
    try {
      new TextDecoder('utf-8', { fatal: true }).decode(bytes);
      return true;
    } catch (e) {
      return false;
    }
  }

  exports.downloadName = downloadName;
  exports.shownName = shownName;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
