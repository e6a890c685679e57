// The name a download is offered under: the sheet's own where a browser
// takes it as it stands, else the nearest name it does take. Browsers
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

  exports.downloadName = downloadName;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
