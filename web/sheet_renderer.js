// The printable sheet of the page: synthra-sheet --html, compiled into the
// page as its own module (createSynthraSheet), run on the sheet's text in
// its own in-memory file system. page.js calls window.synthraRenderSheet.
window.synthraRenderSheet = function (text) {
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
    m.callMain(['--html', '-o', '/sheet.html', '/sheet']);
    if (status !== 0) throw new Error('synthra-sheet ended with status ' + status + ': ' + errors);
    return m.FS.readFile('/sheet.html', { encoding: 'utf8' });
  });
};
