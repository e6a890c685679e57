// The printable sheet of the page: synthra-sheet --html, compiled into the
// page as its own module (createSynthraSheet), run on the sheet's text in
// its own in-memory file system. page.js calls window.synthraRenderSheet
// (with `options.cards`, the character's card, --html --cards, in place of
// the full sheet), window.synthraFoundryFile for the Foundry VTT actor file
// and window.synthraSheetJson for the sheet as JSON; a crowd's cards, JSON
// and Foundry VTT module come from it too.
(function () {
  'use strict';

  // Runs synthra-sheet once, in a module of its own, with `args` on the
  // sheet at /sheet; a promise of the text it wrote to /out.
  function runSheetTool(text, args) {
    return runOnFiles([{ name: '/sheet', text }], args);
  }

  // Runs synthra-sheet once with `args` on `files`, [{name, text}], each
  // written under its name (a path of the module's own file system); a
  // promise of the text it wrote to /out.
  function runOnFiles(files, args) {
    return runWriting(files, args.concat(['-o', '/out']), 'utf8');
  }

  // Runs synthra-sheet once with `args`, which write /out, on `files`; a
  // promise of what it wrote, as text (`encoding` 'utf8') or bytes
  // ('binary').
  function runWriting(files, args, encoding) {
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
      for (const file of files) m.FS.writeFile(file.name, file.text);
      m.callMain(args.concat(files.map((file) => file.name)));
      if (status !== 0) throw new Error('synthra-sheet ended with status ' + status + ': ' + errors);
      return m.FS.readFile('/out', { encoding });
    });
  }

  window.synthraRenderSheet = (text, name, options) =>
    runSheetTool(text, options && options.cards ? ['--html', '--cards'] : ['--html']);
  // The actor file of the sheet whose file is named `fileName`, as
  // synthra-sheet names an actor after its file; for a crowd's member,
  // named `name`.
  window.synthraFoundryFile = (text, fileName) =>
    runOnFiles([{ name: '/' + fileName, text }], ['--foundry']);
  window.synthraFoundryActor = (text, name) => runSheetTool(text, ['--foundry', '--name', name]);
  window.synthraSheetJson = (text) => runSheetTool(text, ['--json']);
  // A crowd's sheets, [{name, text}]: their cards, each headed with its
  // name, and their JSON, in one array.
  const named = (sheets) => sheets.map((sheet) => ({ name: '/' + sheet.name, text: sheet.text }));
  window.synthraCrowdCards = (sheets) => runOnFiles(named(sheets), ['--html', '--cards']);
  window.synthraCrowdJson = (sheets) => runOnFiles(named(sheets), ['--json']);
  // Their Foundry VTT module titled `title`, as bytes: an actor each, named
  // after its sheet.
  window.synthraCrowdModule = (sheets, title) =>
    runWriting(named(sheets), ['--foundry-module', '/out', '--title', title], 'binary');
})();
