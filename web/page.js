// The page around the two programs: runs synthra or fateline (compiled to
// WebAssembly, each its own module) with a console-like dialogue, offers
// the answers each question takes, and hands the sheet the program wrote to
// the player.
//
// Hooks for tests and for pages that embed this one (window.synthra):
//   stdout       what the program has written to standard output so far, as
//                text (UTF-8), without the echoed answers;
//   stdoutBytes  the same, byte for byte, as a Uint8Array;
//   stderr       what it has written to standard error;
//   waiting      true while the program waits for an answer;
//   question     what it waits for, while it waits: {kind: 'letters',
//                letters: 'yn'}, {kind: 'number', min: 2, max: 10} or
//                {kind: 'line'}, a new object for each question asked (a
//                retry included); else null;
//   answers      every byte sent to the program in this run, as text;
//   clock        the clock the run's program reads, in seconds since
//                1970-01-01 UTC;
//   steps        the run's steps, [{name, state}], state 'pending',
//                'current', 'done' or 'skipped';
//   sheet        {name, text} once the program has written its sheet, else
//                null (name as the program wrote it, relative to its folder);
//   status       the exit status once the program has ended, else null;
//   message      the words the page shows once the run has ended, else '';
//   replayLink   once the run has ended, the link that replays it (the
//                page's address with the run in its fragment), else null;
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
// clock=SECONDS sets the programs' clock for the first run to that many
// seconds since 1970-01-01 UTC, as libfaketime does for the console
// programs, so a seed gives a known run; every later Start moves it on by a
// second. A page that embeds this one may set window.synthraClock = SECONDS
// before this script runs, to the same end. The fragment of a replay link,
// #program=P&clock=S&answers=BASE64URL (&age=A), plays that run again: the
// program gets the answers, then the end of its input.
(function () {
  'use strict';

  const parts = window.synthraPage;
  const params = new URLSearchParams(window.location.search);
  const replay = parts.readReplay(window.location.hash);

  // The clock of each run: the one asked for, then a second later for each
  // run after it; else the current second, and always at least a second
  // after the run before, so two runs never share a seed.
  const systemNow = Date.now.bind(Date);
  const asked = replay !== null ? replay.clock
    : params.has('clock') ? params.get('clock') : window.synthraClock;
  const frozen = asked !== undefined && asked !== null && /^-?\d+$/.test(String(asked)) ? Number(asked) : null;
  let lastClock = null;
  function clockForRun() {
    let clock = frozen !== null && lastClock === null ? frozen : Math.floor(systemNow() / 1000);
    if (lastClock !== null && (frozen !== null || clock <= lastClock)) clock = lastClock + 1;
    lastClock = clock;
    return clock;
  }
  Date.now = () => (run !== null ? run.clock * 1000 : systemNow());

  const factories = {
    synthra: typeof createSynthra === 'function' ? createSynthra : null,
    fateline: typeof createFateline === 'function' ? createFateline : null,
  };
  const workFolder = '/home/web_user';

  const byId = (id) => document.getElementById(id);
  const terminal = byId('terminal');
  const answer = byId('answer');
  const send = byId('send');
  const endInput = byId('end-input');
  const choice = byId('choice');
  const ageBox = byId('age');
  const stepList = byId('steps');
  const announce = byId('announce');
  const controls = byId('controls');
  const choices = byId('choices');
  const menu = byId('menu');
  const range = byId('range');
  const finish = byId('finish');
  const download = byId('download');
  const printButton = byId('print');
  const result = byId('result');
  const printable = byId('printable');
  const printCopy = byId('print-copy');
  const printPages = byId('print-pages');
  const formChoice = byId('form');
  const foundry = byId('foundry');
  const saveAnswers = byId('save-answers');
  const answersFile = byId('answers-file');
  const linkBox = byId('link');
  const replayBox = byId('replay-link');

  // The hooks as a run begins.
  function freshHooks(program) {
    return {
      program, waiting: false, question: null, clock: null,
      steps: [], sheet: null, status: null, message: '', replayLink: null,
      printable: null, printableForm: null, foundry: null, firstQuestionAt: null,
    };
  }
  const hooks = {
    ...freshHooks(null),
    // The run's streams, read from the run itself: the bytes are copied
    // only when asked for, so a long run's output is not copied at every
    // question.
    get stdout() { return run ? run.out.text : ''; },
    get stderr() { return run ? run.err.text : ''; },
    get stdoutBytes() { return run ? run.out.bytes() : new Uint8Array(0); },
    get answers() { return run ? new TextDecoder('utf-8').decode(run.sent.bytes()) : ''; },
  };
  window.synthra = hooks;

  // The run under way; a new run leaves the old one suspended for good.
  let run = null;

  let scrollPending = false;

  // True while the player answers with the buttons.
  let choosing = false;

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

  // A growing byte buffer.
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

  // A stream of the program's output, with its text decoded as it comes.
  function makeStream(kind) {
    const decoder = new TextDecoder('utf-8');
    const kept = makeBytes();
    let pending = [];
    return {
      text: '',
      put(byte) { pending.push(byte & 0xff); },
      bytes() { return kept.bytes(); },
      // Moves what came since the last flush to the buffer and the terminal.
      flush(r) {
        if (pending.length === 0) return;
        const chunk = Uint8Array.from(pending);
        pending = [];
        kept.append(chunk);
        const text = decoder.decode(chunk, { stream: true });
        this.text += text;
        if (kind === 'out') {
          r.sinceAnswer += text;
          r.steps.see(text);
        }
        if (r === run) show(text, kind === 'out' ? null : 'err');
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

  function showSteps(r) {
    const states = r.steps.states();
    hooks.steps = states;
    stepList.replaceChildren(...states.map((s) => {
      const item = document.createElement('li');
      item.dataset.state = s.state;
      item.textContent = s.name + (s.state === 'skipped' ? ' (skipped)' : '');
      if (s.state === 'current') item.setAttribute('aria-current', 'step');
      return item;
    }));
  }

  // The words for a run that ended without its sheet: the input ended
  // first, or the program said why (its message without its name).
  function reasonNoSheet(r) {
    const said = r.err.text.trim().split('\n').pop() || '';
    const message = said.replace(/^[^:\s]+: /, '');
    if (r.inputEnded && /standard input ended/.test(message)) {
      return 'The answers ended before the sheet was written';
    }
    const why = message || r.out.text.trim().split('\n').pop() || 'the program ended early';
    return 'The sheet could not be written: ' + why;
  }

  // Called when the program has ended: the status, the sheet, the download.
  function ended(r, status) {
    if (r.over) return;
    r.over = true;
    flushAll(r);
    if (r !== run) return;
    hooks.waiting = false;
    hooks.question = null;
    showQuestion(r, null);
    answer.disabled = true;
    send.disabled = true;
    endInput.disabled = true;
    controls.hidden = true;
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
    hooks.replayLink = parts.replayLink(window.location.href, {
      program: r.program, age: r.age, clock: r.clock, answers: r.sent.bytes(),
    });
    replayBox.value = hooks.replayLink;
    linkBox.hidden = false;
    if (sheet) {
      r.steps.finish();
      showSteps(r);
      const base = sheet.name.split('/').pop();
      const offered = parts.downloadName(base);
      // As plain bytes: a text type would have the browser add .txt to the name.
      const blob = new Blob([sheet.bytes], { type: 'application/octet-stream' });
      if (download.href.startsWith('blob:')) URL.revokeObjectURL(download.href);
      download.href = URL.createObjectURL(blob);
      download.download = offered;
      download.textContent = 'Download the sheet (' + offered + ')';
      download.hidden = false;
      hooks.sheet = { name: sheet.name, text: sheet.text };
      hooks.message = 'The sheet is written: ' + sheet.name +
        (offered !== sheet.name ? '. It downloads as ' + offered + '.' : '');
      r.sheetText = sheet.text;
      r.sheetName = base;
      r.unsaved = true;
      showPrintable(r);
      offerFoundry(r, sheet.text, base);
    } else {
      download.hidden = true;
      hooks.message = reasonNoSheet(r);
    }
    result.textContent = hooks.message;
    announce.textContent = hooks.message;
    hooks.status = status;
    (sheet ? download : byId('start')).focus();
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
    const renderingAsked = r.renderings;
    Promise.resolve().then(() => render(r.sheetText, r.sheetName, { cards: form === 'card' })).then((html) => {
      if (r !== run || renderingAsked !== r.renderings || typeof html !== 'string') return;
      const what = form === 'card' ? 'card' : 'sheet';
      const frame = document.createElement('iframe');
      frame.title = 'Printable ' + what;
      // No script runs in it; the page may still read it.
      frame.sandbox = 'allow-same-origin';
      frame.srcdoc = html;
      printable.replaceChildren(frame);
      printable.setAttribute('aria-label', 'Printable ' + what);
      printable.hidden = false;
      parts.copyForPrint(html, printCopy, printPages);
      document.body.classList.add('printable-ready');
      formChoice.hidden = !rendered;
      printButton.textContent = 'Print the ' + what;
      printButton.hidden = false;
      hooks.printable = html;
      hooks.printableForm = form;
    }, (e) => console.warn('The printable sheet could not be made:', e));
  }

  // The Foundry VTT actor file of the sheet, offered beside the sheet's
  // download when the page holds synthra-sheet (window.synthraFoundryFile);
  // the actor has the sheet's name.
  function offerFoundry(r, text, name) {
    if (typeof window.synthraFoundryFile !== 'function') return;
    Promise.resolve().then(() => window.synthraFoundryFile(text, name)).then((file) => {
      if (r !== run || typeof file !== 'string') return;
      if (foundry.href.startsWith('blob:')) URL.revokeObjectURL(foundry.href);
      foundry.href = URL.createObjectURL(new Blob([file], { type: 'application/json' }));
      foundry.download = parts.downloadName(name, '-foundry.json');
      foundry.hidden = false;
      hooks.foundry = file;
    }, (e) => console.warn('The Foundry VTT file could not be made:', e));
  }

  // Hands the program the bytes it waits for: at most `size` of them and
  // at most one line, from the answers sent and not read yet (a list of
  // byte arrays). Each line is echoed as the program takes it, so answers
  // sent many at once (a paste, a file, a replay) stand in the dialogue
  // where they were read.
  function take(r, size) {
    if (r.queue.length === 0) return new Uint8Array(0);
    const head = r.queue[0];
    const newline = head.indexOf(10);
    const length = Math.min(size, newline === -1 ? head.length : newline + 1);
    const part = head.subarray(0, length);
    if (length === head.length) r.queue.shift();
    else r.queue[0] = head.subarray(length);
    if (r === run) show(r.echo.decode(part, { stream: true }), 'echo');
    return part;
  }

  // The output since the last answer was taken: the question it waits on.
  function questionText(r) {
    const text = r.sinceAnswer;
    return text.length > 600 ? text.slice(text.length - 600) : text;
  }

  function wake(r) {
    if (r.resolve && (r.queue.length > 0 || r.inputEnded)) {
      const resolve = r.resolve;
      r.resolve = null;
      r.sinceAnswer = '';
      if (r === run) {
        hooks.waiting = false;
        hooks.question = null;
        showQuestion(r, null);
      }
      resolve(take(r, r.asked));
    }
  }

  function button(label, answerText, onClick) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = label;
    b.dataset.answer = answerText;
    b.addEventListener('click', onClick);
    return b;
  }

  // Offers the answers the waiting question takes: a button per letter, a
  // button per listed entry a number may choose, the range of a number.
  function showQuestion(r, question) {
    // A player answering by the buttons keeps to them from one question to
    // the next, though the buttons of the last one are gone.
    if (choices.contains(document.activeElement) || menu.contains(document.activeElement)) {
      choosing = true;
    } else if (document.activeElement !== document.body) {
      choosing = false;
    }
    const letters = [];
    const entries = [];
    if (question !== null && question.kind === 'letters') {
      const line = questionLine(r);
      for (const c of parts.letterChoices(line, question.letters)) {
        letters.push(button(c.label, c.letter, () => sendAnswer(c.letter + '\n')));
      }
    }
    if (question !== null) {
      const menuQuestion = parts.isMenuQuestion(question);
      for (const e of parts.menuEntries(r.waits)) {
        const sent = (menuQuestion ? 'c\n' : '') + e.number + '\n';
        entries.push(button(e.label, String(e.number), () => sendAnswer(sent)));
      }
    }
    choices.replaceChildren(...letters);
    menu.replaceChildren(...entries);
    const number = question !== null && question.kind === 'number';
    range.hidden = !number;
    range.textContent = number ? 'from ' + question.min + ' to ' + question.max : '';
    answer.inputMode = number ? 'numeric' : 'text';
    if (question === null) return;
    if (choosing) {
      (letters[0] || entries[0] || answer).focus({ preventScroll: true });
    }
    // The answer stays in view, however long the question.
    requestAnimationFrame(() => keepInView(answer));
  }

  // The line the question stands on: the end of the output since the last
  // line feed.
  function questionLine(r) {
    const out = r.sinceAnswer;
    return out.slice(out.lastIndexOf('\n') + 1);
  }

  function keepInView(element) {
    const box = element.getBoundingClientRect();
    const height = window.visualViewport ? window.visualViewport.height : window.innerHeight;
    if (box.top < 0 || box.bottom > height) element.scrollIntoView({ block: 'nearest' });
  }

  // One encoder for every answer, however many are sent.
  const encoder = new TextEncoder();

  // Sends bytes to the program as answers; `endInput` ends the input after
  // them.
  function sendBytes(bytes, endInputAfter) {
    if (!run || run.over || run.inputEnded) return;
    if (bytes.length > 0) {
      run.queue.push(bytes);
      run.sent.append(bytes);
    }
    if (endInputAfter) run.inputEnded = true;
    wake(run);
  }

  function sendAnswer(text, endInputAfter) {
    sendBytes(encoder.encode(text), endInputAfter);
  }

  function start(program, age, replayed) {
    const factory = factories[program];
    const args = program === 'fateline' ? [String(age)] : [];
    const r = {
      program, age: String(age), clock: clockForRun(), module: null, queue: [], inputEnded: false,
      resolve: null, asked: 0, over: false, before: new Set(),
      out: makeStream('out'), err: makeStream('err'), echo: new TextDecoder('utf-8'),
      sent: makeBytes(),
      steps: parts.followSteps(program), sinceAnswer: '', waits: [], question: null, unsaved: false,
    };
    run = r;
    Object.assign(hooks, freshHooks(program));
    hooks.clock = r.clock;
    terminal.replaceChildren();
    announce.textContent = '';
    finish.hidden = true;
    linkBox.hidden = true;
    printable.hidden = true;
    printable.replaceChildren();
    if (printCopy.shadowRoot) printCopy.shadowRoot.replaceChildren();
    document.body.classList.remove('printable-ready');
    printPages.textContent = '';
    printButton.hidden = true;
    formChoice.hidden = true;
    foundry.hidden = true;
    controls.hidden = false;
    answer.disabled = false;
    send.disabled = false;
    endInput.disabled = false;
    answer.value = '';
    saveAnswers.download = program + '-answers.txt';
    showSteps(r);
    showQuestion(r, null);
    answer.focus();
    if (!factory) {
      show('This page was built without ' + program + '.\n', 'err');
      return;
    }
    if (replayed) sendBytes(replayed.answers, true);
    // The factory gives a promise of the module, or (when the module was
    // compiled at once) the module with its promise as `ready`.
    const made = factory({
      synthraQuestion(question) {
        r.question = question;
      },
      synthraRead(size) {
        flushAll(r);
        if (r.queue.length === 0 && !r.inputEnded) {
          // The program waits: the question is on screen, with its answers.
          r.waits.push({ text: r.sinceAnswer, question: r.question });
          if (r.waits.length > 8) r.waits.shift();
          if (r === run) {
            if (hooks.firstQuestionAt === null) hooks.firstQuestionAt = performance.now();
            showSteps(r);
            hooks.question = r.question;
            announce.textContent = questionText(r);
            showQuestion(r, r.question);
          }
        }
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

  // True when starting anew would lose something: a run that has had an
  // answer and not ended, or a sheet written and not yet taken away.
  function wouldLose() {
    return run !== null && ((!run.over && run.sent.length > 0) || (run.over && run.unsaved));
  }

  // Takes the answer box's line, leaving the box empty.
  function takeLine() {
    const line = answer.value;
    answer.value = '';
    return line;
  }

  // Sends every whole line of `text` as an answer, as a console does with
  // pasted lines; what follows the last line break stays in the box.
  function sendLines(text) {
    const lines = text.replace(/\r\n?/g, '\n').split('\n');
    const rest = lines.pop();
    if (lines.length > 0) sendAnswer(lines.join('\n') + '\n');
    return rest;
  }

  answer.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.isComposing) {
      event.preventDefault();
      sendAnswer(takeLine() + '\n');
    } else if ((event.key === 'd' || event.key === 'D') && event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      const line = takeLine();
      if (line === '') sendAnswer('', true);
      else sendAnswer(line);
    }
  });
  answer.addEventListener('paste', (event) => {
    const pasted = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
    if (!/[\r\n]/.test(pasted)) return;
    event.preventDefault();
    const before = answer.value.slice(0, answer.selectionStart);
    const after = answer.value.slice(answer.selectionEnd);
    answer.value = '';
    const rest = sendLines(before + pasted);
    answer.value = rest + after;
    answer.setSelectionRange(rest.length, rest.length);
  });
  send.addEventListener('click', () => {
    sendAnswer(takeLine() + '\n');
    answer.focus();
  });
  endInput.addEventListener('click', () => {
    sendAnswer(takeLine(), true);
  });
  byId('load-answers').addEventListener('click', () => answersFile.click());
  answersFile.addEventListener('change', () => {
    const file = answersFile.files[0];
    answersFile.value = '';
    if (!file) return;
    const r = run;
    file.arrayBuffer().then((data) => {
      if (r === run) sendBytes(new Uint8Array(data), false);
    });
  });
  saveAnswers.addEventListener('click', () => {
    if (saveAnswers.href.startsWith('blob:')) URL.revokeObjectURL(saveAnswers.href);
    const bytes = run ? run.sent.bytes() : new Uint8Array(0);
    saveAnswers.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  });
  const taken = () => { if (run) run.unsaved = false; };
  download.addEventListener('click', taken);
  foundry.addEventListener('click', taken);
  byId('copy-link').addEventListener('click', () => {
    taken();
    replayBox.select();
    const copied = navigator.clipboard && window.isSecureContext
      ? navigator.clipboard.writeText(replayBox.value) : Promise.reject(new Error('no clipboard'));
    copied.catch(() => document.execCommand('copy'));
  });
  printButton.addEventListener('click', () => window.print());
  formChoice.addEventListener('change', () => {
    if (run && run.sheetText !== undefined) showPrintable(run);
  });
  ageBox.addEventListener('input', () => {
    choice.querySelector('input[value="fateline"]').checked = true;
  });
  choice.addEventListener('submit', (event) => {
    event.preventDefault();
    if (wouldLose() && !window.confirm('Start a new character? The one under way will be lost.')) return;
    const program = new FormData(choice).get('program') === 'fateline' ? 'fateline' : 'synthra';
    start(program, ageBox.value);
  });
  window.addEventListener('beforeunload', (event) => {
    if (!wouldLose()) return;
    event.preventDefault();
    event.returnValue = '';
  });

  const program = replay !== null ? replay.program : params.get('program') === 'fateline' ? 'fateline' : 'synthra';
  const age = replay !== null ? replay.age : params.get('age');
  choice.querySelector('input[value="' + program + '"]').checked = true;
  if (age !== null) ageBox.value = age;
  start(program, ageBox.value, replay);
}());
