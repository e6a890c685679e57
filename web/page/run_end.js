// What the page shows once a run has ended: its words, the sheet's
// download, the link that replays the run, the printable sheet or card and
// the Foundry VTT actor file. What it offers is kept in the run.
(function (exports) {
  'use strict';

  const parts = typeof module === 'object' ? {} : window.synthraPage;

  // The words for a run that ended without a file of its sheet: written to
  // a device (standard output, /dev/null ...), fateline's usage line for an
  // age out of its range, the input ended first, or the program said why
  // (its message without its name).
  function reasonNoSheet(run) {
    const device = run.devices[run.devices.length - 1];
    if (run.status === 0 && device === '/dev/stdout') {
      return 'The sheet is written to standard output: it stands in the dialogue above, and there is no file to download';
    }
    if (run.status === 0 && device === '/dev/stderr') {
      return 'The sheet is written to standard error: it stands in the dialogue above, and there is no file to download';
    }
    if (run.status === 0 && device !== undefined) {
      return 'The sheet is written to ' + device + ', which is a device: there is no file to download';
    }
    const lastLine = run.out.text.trim().split('\n').pop() || '';
    const usage = /^Usage: fateline \[(\d+) <= age <= (\d+)\]$/.exec(lastLine);
    if (run.program === 'fateline' && usage) {
      return 'fateline says "' + lastLine + '": the age must be ' + usage[1] + ' to ' + usage[2] +
        ', and "' + run.age + '" is not';
    }
    const said = run.err.text.trim().split('\n').pop() || '';
    const message = said.replace(/^[^:\s]+: /, '');
    if (run.inputEnded && /standard input ended/.test(message)) {
      return 'The answers ended before the sheet was written';
    }
    const why = message || lastLine || 'the program ended early';
    return 'The sheet could not be written: ' + why;
  }

  // Points the download link `a` at `blob`, under `name`.
  function offer(a, blob, name) {
    if (a.href.startsWith('blob:')) URL.revokeObjectURL(a.href);
    a.href = URL.createObjectURL(blob);
    a.download = name;
  }

  // Shows the end of `run`, the page's current run.
  function showEnd(page, run) {
    const el = page.el;
    el.answer.disabled = true;
    el.send.disabled = true;
    el.endInput.disabled = true;
    el.controls.hidden = true;
    el.outcome.hidden = false;
    offerLink(page, run);
    const sheet = run.sheet;
    if (sheet) {
      run.steps.finish();
      page.showSteps(run);
      const base = sheet.name.split('/').pop();
      const stem = base.replace(/\.txt$/i, '');
      const offered = parts.downloadName(stem, '.txt');
      // As plain bytes, under the name given: a browser adds nothing to it.
      offer(el.download, new Blob([sheet.bytes], { type: 'application/octet-stream' }), offered);
      el.download.textContent = 'Download the sheet (' + offered + ')';
      el.download.hidden = false;
      run.message = 'The sheet is written: ' + sheet.name +
        (offered !== sheet.name ? '. It downloads as ' + offered + '.' : '');
      run.sheetName = base;
      run.unsaved = true;
      showPrintable(page, run);
      offerConverted(page, run, window.synthraSheetJson, el.json, parts.downloadName(stem, '.json'), 'json');
      // The actor is named after the sheet's file as the console's
      // synthra-sheet names it, from the name's own bytes, not as shown.
      const fileName = sheet.nameBytes
        ? new TextDecoder('utf-8').decode(sheet.nameBytes).split('/').pop() : base;
      const actorFile = typeof window.synthraFoundryFile === 'function'
        ? (text) => window.synthraFoundryFile(text, fileName) : null;
      offerConverted(page, run, actorFile, el.foundry,
                     parts.downloadName(base, '-foundry.json'), 'foundry');
    } else {
      el.download.hidden = true;
      run.message = reasonNoSheet(run);
    }
    el.result.textContent = run.message;
    el.announce.textContent = run.message;
    (sheet ? el.download : el.start).focus();
  }

  function escapeHtml(text) {
    return text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));
  }

  // The sheet as it stands, in a page of its own to print.
  function plainSheet(text, name) {
    return '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>' +
      escapeHtml(name) + '</title><style>body { margin: 1.5rem; } pre { font: 10pt/1.3 ' +
      'ui-monospace, "DejaVu Sans Mono", monospace; white-space: pre-wrap; }</style></head>' +
      '<body><pre>' + escapeHtml(text) + '</pre></body></html>';
  }

  // A frame showing the page `html`, named `title`: no script runs in it,
  // and the page may still read it.
  function framed(html, title) {
    const frame = document.createElement('iframe');
    frame.title = title;
    frame.sandbox = 'allow-same-origin';
    frame.srcdoc = html;
    return frame;
  }

  // The printable form the player chose: 'sheet' or 'card'.
  function chosenForm(page) {
    const checked = page.el.formChoice.querySelector('input[name="form"]:checked');
    return checked && checked.value === 'card' ? 'card' : 'sheet';
  }

  // The printable sheet of the run's sheet, or its card when chosen: the
  // renderer this page holds (window.synthraRenderSheet, given the sheet's
  // text, its name and {cards}, gives a whole HTML document or a promise of
  // one), else the plain sheet, which has no card.
  function showPrintable(page, run) {
    const el = page.el;
    const rendered = typeof window.synthraRenderSheet === 'function';
    const render = rendered ? window.synthraRenderSheet : plainSheet;
    const form = rendered ? chosenForm(page) : 'sheet';
    // Only the latest choice is shown, however the renderings finish.
    run.renderings = (run.renderings || 0) + 1;
    const asked = run.renderings;
    Promise.resolve().then(() => render(run.sheet.text, run.sheetName, { cards: form === 'card' })).then((html) => {
      if (run !== page.run || asked !== run.renderings || typeof html !== 'string') return;
      const what = form === 'card' ? 'card' : 'sheet';
      el.printable.replaceChildren(framed(html, 'Printable ' + what));
      el.printable.setAttribute('aria-label', 'Printable ' + what);
      el.printable.hidden = false;
      parts.copyForPrint(html, el.printCopy, el.printPages);
      document.body.classList.add('printable-ready');
      el.formChoice.hidden = !rendered;
      el.printButton.textContent = 'Print the ' + what;
      el.printButton.hidden = false;
      run.printable = html;
      run.printableForm = form;
    }, (e) => console.warn('The printable sheet could not be made:', e));
  }

  // A file made of the sheet by the synthra-sheet the page holds
  // (window.synthraSheetJson, window.synthraFoundryFile: the sheet's text
  // and name give the file's text or a promise of it), offered beside the
  // sheet's download as `name` by the link `a`, and kept as run[hook].
  function offerConverted(page, run, convert, a, name, hook) {
    if (typeof convert !== 'function') return;
    Promise.resolve().then(() => convert(run.sheet.text, run.sheetName)).then((file) => {
      if (run !== page.run || typeof file !== 'string') return;
      offer(a, new Blob([file], { type: 'application/json' }), name);
      a.hidden = false;
      run[hook] = file;
    }, (e) => console.warn('The ' + hook + ' file could not be made:', e));
  }

  // The longest link a run is offered, in characters: browsers open links
  // somewhat longer, but not all of them, nor all of the pages that pass a
  // link on.
  const MOST_LINK = 1000000;

  // The link that replays the run, or, for a run whose answers would make
  // it longer than MOST_LINK, the answers to save as a file instead.
  function offerLink(page, run) {
    const el = page.el;
    const link = parts.replayLink(window.location.href, {
      program: run.program, age: run.age, clock: run.clock, answers: run.sent.bytes(),
    });
    el.copied.textContent = '';
    if (link.length <= MOST_LINK) {
      run.replayLink = link;
      el.replayBox.value = link;
      el.linkBox.hidden = false;
      el.noLink.hidden = true;
      return;
    }
    run.replayLink = null;
    el.replayBox.value = '';
    el.linkBox.hidden = true;
    el.noLink.hidden = false;
    const megabytes = (n) => (n / 1000000).toFixed(1) + ' MB';
    el.noLinkWhy.textContent = 'This run has no link: with its ' + megabytes(run.sent.length) +
      ' of answers it would be ' + megabytes(link.length) + ' long, and a link past ' + megabytes(MOST_LINK) +
      ' may not open. Save answers keeps them in a file, which Load answers plays again at the start of a run.';
  }

  exports.showEnd = showEnd;
  exports.offer = offer;
  exports.framed = framed;
  exports.showPrintable = showPrintable;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
