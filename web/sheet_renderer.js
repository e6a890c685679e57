// The printable sheet of the page: synthra-sheet --html, compiled into the
// page as its own module (createSynthraSheet), run on the sheet's text in
// its own in-memory file system; with `options.cards`, the character's
// card (--html --cards) in place of the full sheet. page.js calls
// window.synthraRenderSheet.
window.synthraRenderSheet = function (text, name, options) {
  'use strict';
  let errors = '';
  let status = null;
  const made = createSynthraSheet({
    preRun: [(m) => {
      m.FS.init(() => null, () => {}, (b) => { errors += String.fromCharCode(b); });
    }],
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    onExit: (code) => { status = code; },
  });
  return Promise.resolve(typeof made.then === 'function' ? made : made.ready).then((m) => {
    m.FS.writeFile('/sheet', text);
    const form = options && options.cards ? ['--html', '--cards'] : ['--html'];
    m.callMain(form.concat(['-o', '/sheet.html', '/sheet']));
    if (status !== 0) throw new Error('synthra-sheet ended with status ' + status + ': ' + errors);
    return m.FS.readFile('/sheet.html', { encoding: 'utf8' });
  });
};
