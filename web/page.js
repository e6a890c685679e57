// The page around the two programs: runs synthra or fateline (compiled to
// WebAssembly, each its own module) with a console-like dialogue, and hands
// the sheet the program wrote to the player.
//
// Hooks for tests and for pages that embed this one (window.synthra):
//   stdout       what the program has written to standard output so far, as
//                text (UTF-8), without the echoed answers;
//   stdoutBytes  the same, byte for byte, as a Uint8Array;
//   stderr       what it has written to standard error;
//   waiting      true while the program waits for an answer;
//   sheet        {name, text} once the program has written its sheet, else
//                null (name as the program wrote it, relative to its folder);
//   status       the exit status once the program has ended, else null;
//   printable    the printable sheet's HTML once it is shown, else null;
//   printableForm  what it shows: 'sheet' (the full sheet) or 'card' (the
//                character's card, which the radio buttons named "form"
//                choose), else null;
//   foundry      the Foundry VTT actor file's text once it is offered, else
//                null;
//   firstQuestionAt  when the run first waited for an answer, in ms since
//                the page began to load (performance.now()), else null.
// The answer box is the element with id "answer".
//
// URL parameters: ?program=synthra or ?program=fateline&age=20 start that
// program at once (the page starts synthra when none is named);
// clock=SECONDS freezes the programs' clock at that many seconds since
// 1970-01-01 UTC, as libfaketime does for the console programs, so a seed
// gives a known run. A page that embeds this one may set
// window.synthraClock = SECONDS before this script runs, to the same end.
(function () {
  'use strict';

  const params = new URLSearchParams(window.location.search);
  const frozen = params.has('clock') ? params.get('clock') : window.synthraClock;
  if (frozen !== undefined && frozen !== null && /^-?\d+$/.test(String(frozen))) {
    const ms = Number(frozen) * 1000;
    Date.now = () => ms;
  }

  const factories = {
    synthra: typeof createSynthra === 'function' ? createSynthra : null,
    fateline: typeof createFateline === 'function' ? createFateline : null,
  };
  const workFolder = '/home/web_user';

  const terminal = document.getElementById('terminal');
  const answer = document.getElementById('answer');
  const send = document.getElementById('send');
  const choice = document.getElementById('choice');
  const ageBox = document.getElementById('age');
  const finish = document.getElementById('finish');
  const download = document.getElementById('download');
  const printButton = document.getElementById('print');
  const result = document.getElementById('result');
  const printable = document.getElementById('printable');
  const formChoice = document.getElementById('form');
  const foundry = document.getElementById('foundry');

  // The hooks as a run begins.
  function freshHooks(program) {
    return {
      program, stdout: '', stderr: '',
      waiting: false, sheet: null, status: null, printable: null, printableForm: null, foundry: null,
      firstQuestionAt: null,
    };
  }
  const hooks = {
    ...freshHooks(null),
    // Copied only when asked for, so a long run's output is not copied at
    // every question.
    get stdoutBytes() { return run ? run.out.bytes() : new Uint8Array(0); },
  };
  window.synthra = hooks;

  // The run under way; a new run leaves the old one suspended for good.
  let run = null;

  let scrollPending = false;

  // Appends text to the terminal area, in a span of `kind` unless plain.
  function show(text, kind) {
    if (text === '') return;
    const last = terminal.lastChild;
    if (!kind && last && last.nodeType === Node.TEXT_NODE) {
      last.appendData(text);
    } else if (kind) {
      const span = document.createElement('span');
      span.className = kind;
      span.textContent = text;
      terminal.appendChild(span);
    } else {
      terminal.appendChild(document.createTextNode(text));
    }
    // Scrolled to the end once a frame, however much was shown.
    if (!scrollPending) {
      scrollPending = true;
      requestAnimationFrame(() => {
        scrollPending = false;
        terminal.scrollTop = terminal.scrollHeight;
      });
    }
  }

  // A growing byte buffer with its text decoded as it comes.
  function makeStream(kind) {
    const decoder = new TextDecoder('utf-8');
    let bytes = new Uint8Array(4096);
    let length = 0;
    let pending = [];
    return {
      put(byte) { pending.push(byte & 0xff); },
      bytes() { return bytes.slice(0, length); },
      // Moves what came since the last flush to the buffer and the terminal.
      flush(r) {
        if (pending.length === 0) return;
        if (length + pending.length > bytes.length) {
          const grown = new Uint8Array(Math.max(bytes.length * 2, length + pending.length));
          grown.set(bytes.subarray(0, length));
          bytes = grown;
        }
        const chunk = Uint8Array.from(pending);
        pending = [];
        bytes.set(chunk, length);
        length += chunk.length;
        const text = decoder.decode(chunk, { stream: true });
        if (r === run) {
          if (kind === 'out') {
            hooks.stdout += text;
          } else {
            hooks.stderr += text;
          }
          show(text, kind === 'out' ? null : 'err');
        }
      },
    };
  }

  // Every regular file below `dir`, the system's own folders left out.
  function listFiles(FS, dir, into) {
    for (const name of FS.readdir(dir)) {
      if (name === '.' || name === '..') continue;
      const path = dir === '/' ? '/' + name : dir + '/' + name;
      if (path === '/dev' || path === '/proc') continue;
      let st;
      try { st = FS.lstat(path); } catch (e) { continue; }
      if (FS.isDir(st.mode)) listFiles(FS, path, into);
      else if (FS.isFile(st.mode)) into.push(path);
    }
    return into;
  }

  function relativeName(path) {
    return path.startsWith(workFolder + '/') ? path.slice(workFolder.length + 1) : path;
  }

  function flushAll(r) {
    r.out.flush(r);
    r.err.flush(r);
  }

  // Called when the program has ended: the status, the sheet, the download.
  function ended(r, status) {
    if (r.over) return;
    r.over = true;
    flushAll(r);
    if (r !== run) return;
    hooks.waiting = false;
    answer.disabled = true;
    send.disabled = true;
    // The sheet is the file the run created; it is read whatever
    // permissions the program gave it.
    let sheet = null;
    const FS = r.module.FS;
    const strict = FS.ignorePermissions;
    FS.ignorePermissions = true;
    try {
      const made = listFiles(FS, '/', []).filter((p) => !r.before.has(p));
      if (made.length > 0) {
        const data = FS.readFile(made[0]);
        sheet = { name: relativeName(made[0]), text: new TextDecoder('utf-8').decode(data), bytes: data };
      }
    } catch (e) {
      sheet = null;
    } finally {
      FS.ignorePermissions = strict;
    }
    finish.hidden = false;
    if (sheet) {
      const base = sheet.name.split('/').pop();
      // As plain bytes: a text type would have the browser add .txt to the name.
      const blob = new Blob([sheet.bytes], { type: 'application/octet-stream' });
      if (download.href.startsWith('blob:')) URL.revokeObjectURL(download.href);
      download.href = URL.createObjectURL(blob);
      download.download = base;
      download.textContent = 'Download the sheet (' + base + ')';
      download.hidden = false;
      hooks.sheet = { name: sheet.name, text: sheet.text };
      result.textContent = '';
      r.sheetText = sheet.text;
      r.sheetName = base;
      showPrintable(r);
      offerFoundry(r, sheet.text, base);
    } else {
      download.hidden = true;
      result.textContent = 'The program ended with status ' + status + ' and wrote no sheet.';
    }
    hooks.status = status;
    (sheet ? download : document.getElementById('start')).focus();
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
  function chosenForm() {
    const checked = formChoice.querySelector('input[name="form"]:checked');
    return checked && checked.value === 'card' ? 'card' : 'sheet';
  }

  // The printable sheet of the run's sheet, or its card when chosen: the
  // renderer this page holds (window.synthraRenderSheet, given the sheet's
  // text, its name and {cards}, gives a whole HTML document or a promise of
  // one), else the plain sheet, which has no card.
  function showPrintable(r) {
    const rendered = typeof window.synthraRenderSheet === 'function';
    const render = rendered ? window.synthraRenderSheet : plainSheet;
    const form = rendered ? chosenForm() : 'sheet';
    // Only the latest choice is shown, however the renderings finish.
    r.renderings = (r.renderings || 0) + 1;
    const asked = r.renderings;
    Promise.resolve().then(() => render(r.sheetText, r.sheetName, { cards: form === 'card' })).then((html) => {
      if (r !== run || asked !== r.renderings || typeof html !== 'string') return;
      const what = form === 'card' ? 'card' : 'sheet';
      const frame = document.createElement('iframe');
      frame.title = 'Printable ' + what;
      // No script runs in it; the page may still read and print it.
      frame.sandbox = 'allow-same-origin allow-modals';
      frame.srcdoc = html;
      printable.replaceChildren(frame);
      printable.setAttribute('aria-label', 'Printable ' + what);
      printable.hidden = false;
      formChoice.hidden = !rendered;
      printButton.textContent = 'Print the ' + what;
      printButton.hidden = false;
      hooks.printable = html;
      hooks.printableForm = form;
    }, (e) => console.warn('The printable sheet could not be made:', e));
  }

  // The Foundry VTT actor file of the sheet, offered beside the sheet's
  // download when the page holds synthra-sheet (window.synthraFoundryFile).
  function offerFoundry(r, text, name) {
    if (typeof window.synthraFoundryFile !== 'function') return;
    Promise.resolve().then(() => window.synthraFoundryFile(text, name)).then((file) => {
      if (r !== run || typeof file !== 'string') return;
      if (foundry.href.startsWith('blob:')) URL.revokeObjectURL(foundry.href);
      foundry.href = URL.createObjectURL(new Blob([file], { type: 'application/json' }));
      foundry.download = name + '-foundry.json';
      foundry.hidden = false;
      hooks.foundry = file;
    }, (e) => console.warn('The Foundry VTT file could not be made:', e));
  }

  // Hands the program the bytes it waits for: at most `size` of them, from
  // the lines sent and not read yet (a list of byte arrays).
  function take(r, size) {
    const parts = [];
    let n = 0;
    while (r.queue.length > 0 && n < size) {
      const head = r.queue[0];
      const part = head.subarray(0, size - n);
      parts.push(part);
      n += part.length;
      if (part.length === head.length) r.queue.shift();
      else r.queue[0] = head.subarray(part.length);
    }
    const bytes = new Uint8Array(n);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes;
  }

  function wake(r) {
    if (r.resolve && (r.queue.length > 0 || r.inputEnded)) {
      const resolve = r.resolve;
      r.resolve = null;
      if (r === run) hooks.waiting = false;
      resolve(take(r, r.asked));
    }
  }

  // One encoder for every answer, however many are sent.
  const encoder = new TextEncoder();

  // Sends `text` to the program (and echoes it as a console would).
  function type(text, endInput) {
    if (!run || run.over || run.inputEnded) return;
    show(text, 'echo');
    if (text !== '') run.queue.push(encoder.encode(text));
    if (endInput) run.inputEnded = true;
    wake(run);
  }

  function start(program, age) {
    const factory = factories[program];
    const args = program === 'fateline' && age !== null && age !== undefined ? [String(age)] : [];
    const r = {
      module: null, queue: [], inputEnded: false, resolve: null, asked: 0,
      over: false, before: new Set(), out: makeStream('out'), err: makeStream('err'),
    };
    run = r;
    Object.assign(hooks, freshHooks(program));
    terminal.replaceChildren();
    finish.hidden = true;
    printable.hidden = true;
    printable.replaceChildren();
    printButton.hidden = true;
    formChoice.hidden = true;
    foundry.hidden = true;
    answer.disabled = false;
    send.disabled = false;
    answer.value = '';
    answer.focus();
    if (!factory) {
      show('This page was built without ' + program + '.\n', 'err');
      return;
    }
    // The factory gives a promise of the module, or (when the module was
    // compiled at once) the module with its promise as `ready`.
    const made = factory({
      synthraRead(size) {
        flushAll(r);
        if (r === run && hooks.firstQuestionAt === null) hooks.firstQuestionAt = performance.now();
        return new Promise((resolve) => {
          r.resolve = resolve;
          r.asked = size;
          if (r === run) hooks.waiting = true;
          wake(r);
        });
      },
      preRun: [(m) => {
        m.FS.init(() => null, (b) => r.out.put(b), (b) => r.err.put(b));
        m.FS.chdir(workFolder);
      }],
      // The runtime's own messages (standard output and error go through
      // the devices above).
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onExit: (status) => ended(r, status),
      onAbort: () => { flushAll(r); if (r === run) show('\nThe program stopped on an internal error.\n', 'err'); ended(r, -1); },
    });
    Promise.resolve(typeof made.then === 'function' ? made : made.ready).then((m) => {
      r.module = m;
      r.before = new Set(listFiles(m.FS, '/', []));
      m.runMain(args);
    });
  }

  // Takes the answer box's line, leaving the box empty.
  function takeLine() {
    const line = answer.value;
    answer.value = '';
    return line;
  }

  answer.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.isComposing) {
      event.preventDefault();
      type(takeLine() + '\n', false);
    } else if ((event.key === 'd' || event.key === 'D') && event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      const line = takeLine();
      if (line === '') type('', true);
      else type(line, false);
    }
  });
  send.addEventListener('click', () => {
    type(takeLine() + '\n', false);
    answer.focus();
  });
  printButton.addEventListener('click', () => {
    const frame = printable.querySelector('iframe');
    if (frame && frame.contentWindow) frame.contentWindow.print();
  });
  formChoice.addEventListener('change', () => {
    if (run && run.sheetText !== undefined) showPrintable(run);
  });
  ageBox.addEventListener('input', () => {
    choice.querySelector('input[value="fateline"]').checked = true;
  });
  choice.addEventListener('submit', (event) => {
    event.preventDefault();
    const program = new FormData(choice).get('program') === 'fateline' ? 'fateline' : 'synthra';
    start(program, program === 'fateline' ? (age !== null ? age : ageBox.value) : null);
  });

  const asked = params.get('program');
  const program = asked === 'fateline' ? 'fateline' : 'synthra';
  const age = params.get('age');
  choice.querySelector('input[value="' + program + '"]').checked = true;
  if (age !== null) ageBox.value = age;
  start(program, program === 'fateline' ? ageBox.value : null);
}());
