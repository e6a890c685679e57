// What the page shows once a run has ended: its words, the sheet's
// download, the link that replays the run, the printable sheet or card and
// the Foundry VTT actor file. What it offers is kept in the run.
(function (exports) {
  'use strict';

  const parts = typeof module === 'object' ? {} : window.synthraPage;

  // The words for a run that ended without its sheet: the input ended
  // first, or the program said why (its message without its name).
  function reasonNoSheet(run) {
    const said = run.err.text.trim().split('\n').pop() || '';
    const message = said.replace(/^[^:\s]+: /, '');
    if (run.inputEnded && /standard input ended/.test(message)) {
      return 'The answers ended before the sheet was written';
    }
    const why = message || run.out.text.trim().split('\n').pop() || 'the program ended early';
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
    run.replayLink = parts.replayLink(window.location.href, {
      program: run.program, age: run.age, clock: run.clock, answers: run.sent.bytes(),
    });
    el.replayBox.value = run.replayLink;
    el.linkBox.hidden = false;
    const sheet = run.sheet;
    if (sheet) {
      run.steps.finish();
      page.showSteps(run);
      const base = sheet.name.split('/').pop();
      const offered = parts.downloadName(base);
      // As plain bytes: a text type would have the browser add .txt to the name.
      offer(el.download, new Blob([sheet.bytes], { type: 'application/octet-stream' }), offered);
      el.download.textContent = 'Download the sheet (' + offered + ')';
      el.download.hidden = false;
      run.message = 'The sheet is written: ' + sheet.name +
        (offered !== sheet.name ? '. It downloads as ' + offered + '.' : '');
      run.sheetName = base;
      run.unsaved = true;
      showPrintable(page, run);
      offerFoundry(page, run);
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
      const frame = document.createElement('iframe');
      frame.title = 'Printable ' + what;
      // No script runs in it; the page may still read it.
      frame.sandbox = 'allow-same-origin';
      frame.srcdoc = html;
      el.printable.replaceChildren(frame);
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

  // The Foundry VTT actor file of the sheet, offered beside the sheet's
  // download when the page holds synthra-sheet (window.synthraFoundryFile);
  // the actor has the sheet's name.
  function offerFoundry(page, run) {
    if (typeof window.synthraFoundryFile !== 'function') return;
    const el = page.el;
    Promise.resolve().then(() => window.synthraFoundryFile(run.sheet.text, run.sheetName)).then((file) => {
      if (run !== page.run || typeof file !== 'string') return;
      offer(el.foundry, new Blob([file], { type: 'application/json' }),
            parts.downloadName(run.sheetName, '-foundry.json'));
      el.foundry.hidden = false;
      run.foundry = file;
    }, (e) => console.warn('The Foundry VTT file could not be made:', e));
  }

  exports.showEnd = showEnd;
  exports.showPrintable = showPrintable;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
