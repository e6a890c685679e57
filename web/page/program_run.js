// A run of one program: its state, in one object that every part of the
// page is handed, and the program's module, created for the run alone (a
// file system of its own, its clock, its streams and its answers). The
// page hears of the run through the functions in `run.on`:
//   output(run, text, kind)  the program wrote text, kind 'out' or 'err';
//   echo(run, text)          the program took an answer, text as it came;
//   wait(run)                the program waits at run.question;
//   answered(run)            it no longer waits;
//   end(run)                 it has ended: run.status and run.sheet are set.
(function (exports) {
  'use strict';

  // The folder a program starts in, as emscripten's runtime sets it up.
  const WORK_FOLDER = '/home/web_user';

  const parts = typeof module === 'object'
    ? { ...require('./run_output.js'), ...require('./answer_path.js'), ...require('./run_steps.js'),
        ...require('./prompt_reading.js'), ...require('./download_name.js') }
    : window.synthraPage;

  // A run of `program` (fateline with its `age`) at `clock`, in seconds
  // since 1970-01-01 UTC, not started yet.
  function newRun(program, age, clock, on) {
    return {
      program, age: String(age), clock, on,
      module: null, before: new Set(),
      // The streams and the answers.
      out: parts.makeStream(), err: parts.makeStream(), echo: new TextDecoder('utf-8'),
      sent: parts.makeBytes(), queue: [], inputEnded: false, reader: null,
      // The question: what the program last told it asks, whether it waits
      // there, what it printed since the last answer, and the last questions
      // it waited at with what each showed.
      question: null, waiting: false, sinceAnswer: '', waits: [],
      // The last answer taken, {asked, line}, and what the dialogue has
      // shown of the skills the character holds.
      lastAnswer: null, held: parts.newHeld(),
      // Every answer taken, {question, dialogue, line}, and the automatic
      // player that answers the run, if one does.
      exchanges: [], autoplay: null,
      steps: parts.followSteps(program), firstQuestionAt: null,
      // The end, and the devices the program opened to write (a sheet
      // named /dev/null is written there, and leaves no file).
      over: false, status: null, sheet: null, devices: [],
    };
  }

  // What the last answer brought, once the program reads again.
  function learnFromAnswer(run) {
    if (run.lastAnswer === null) return;
    parts.learnHeld(run.held, run.lastAnswer.asked, run.lastAnswer.line, run.sinceAnswer);
    run.lastAnswer = null;
  }

  // Moves what the program wrote since the last time to the run's text and
  // to the page.
  function flushOutput(run) {
    const out = run.out.take();
    if (out !== '') {
      run.sinceAnswer += out;
      run.steps.see(out);
      run.on.output(run, out, 'out');
    }
    const err = run.err.take();
    if (err !== '') run.on.output(run, err, 'err');
  }

  // Every regular file below `dir`, /proc left out.
  function listFiles(FS, dir, into) {
    for (const name of FS.readdir(dir)) {
      if (name === '.' || name === '..') continue;
      const path = dir === '/' ? '/' + name : dir + '/' + name;
      if (path === '/proc') continue;
      let st;
      try { st = FS.lstat(path); } catch (e) { continue; }
      if (FS.isDir(st.mode)) listFiles(FS, path, into);
      else if (FS.isFile(st.mode)) into.push(path);
    }
    return into;
  }

  // The file the run created, {name (relative to the work folder, as the
  // page shows it), text, bytes}, or null; it is read whatever permissions
  // the program gave it.
  function madeSheet(run) {
    const FS = run.module && run.module.FS;
    if (!FS) return null;
    const strict = FS.ignorePermissions;
    FS.ignorePermissions = true;
    try {
      const made = listFiles(FS, '/', []).filter((p) => !run.before.has(p));
      if (made.length === 0) return null;
      const bytes = FS.readFile(made[0]);
      const path = made[0].startsWith(WORK_FOLDER + '/') ? made[0].slice(WORK_FOLDER.length + 1) : made[0];
      // The name's own bytes, which need not be UTF-8.
      const nameBytes = run.module.synthraNameBytes
        ? run.module.synthraNameBytes(path) : new TextEncoder().encode(path);
      return { name: parts.shownName(nameBytes), nameBytes, text: new TextDecoder('utf-8').decode(bytes), bytes };
    } catch (e) {
      return null;
    } finally {
      FS.ignorePermissions = strict;
    }
  }

  // Notes each device the program opens to write in run.devices, by its
  // path once links are followed.
  function noteDevices(run, FS) {
    const open = FS.open;
    FS.open = (path, flags, mode) => {
      const stream = open(path, flags, mode);
      if ((stream.flags & 3) !== 0 && FS.isChrdev(stream.node.mode)) run.devices.push(stream.path);
      return stream;
    };
  }

  // Ends the run with `status`, once.
  function finish(run, status) {
    if (run.over) return;
    run.over = true;
    run.waiting = false;
    run.reader = null;
    flushOutput(run);
    run.sheet = madeSheet(run);
    run.status = status;
    run.on.end(run);
  }

  // Each program's main in the module: synthra's module holds fateline too.
  const ENTRIES = { synthra: 'main', fateline: 'fateline_main' };

  // main(argc, argv) of module `m` on `args`, through ccall, which waits
  // for a main that suspends at its reads: a promise of main's return
  // value. A program that calls exit() ends the call with the ExitStatus
  // the runtime throws, which holds the status.
  function callMain(m, program, args) {
    const words = [program].concat(args.map(String));
    const argv = m._malloc(4 * (words.length + 1));
    words.forEach((word, i) => {
      const size = m.lengthBytesUTF8(word) + 1;
      const at = m._malloc(size);
      m.stringToUTF8(word, at, size);
      m.setValue(argv + 4 * i, at, 'i32');
    });
    m.setValue(argv + 4 * words.length, 0, 'i32');
    return Promise.resolve().then(() =>
      m.ccall(ENTRIES[program], 'number', ['number', 'number'], [words.length, argv], { async: true }));
  }

  // Starts the run's program, made by `factory` (the module's
  // createSynthra or createFateline), with the command line's `args`.
  function startProgram(run, factory, args) {
    // The factory gives a promise of the module, or (when the module was
    // compiled at once) the module with its promise as `ready`.
    const made = factory({
      synthraClock: run.clock,
      synthraQuestion(question) { run.question = question; },
      synthraRead(size) {
        flushOutput(run);
        learnFromAnswer(run);
        return parts.readAnswer(run, size);
      },
      preRun: [(m) => {
        m.FS.init(() => null, (b) => run.out.put(b), (b) => run.err.put(b));
        m.FS.chdir(WORK_FOLDER);
      }],
      // The runtime's own messages (standard output and error go through
      // the devices above).
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onExit: (status) => finish(run, status),
      onAbort: () => {
        flushOutput(run);
        run.on.output(run, '\nThe program stopped on an internal error.\n', 'err');
        finish(run, -1);
      },
    });
    Promise.resolve(typeof made.then === 'function' ? made : made.ready).then((m) => {
      run.module = m;
      run.before = new Set(listFiles(m.FS, '/', []));
      noteDevices(run, m.FS);
      return callMain(m, run.program, args);
    }).then((status) => finish(run, status), (e) => {
      if (e && e.name === 'ExitStatus') finish(run, e.status);
      else if (!run.over) console.warn('The program could not run:', e);
    });
  }

  exports.newRun = newRun;
  exports.startProgram = startProgram;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
