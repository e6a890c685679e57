// The page around the two programs: runs synthra or fateline (compiled to
// WebAssembly, both in synthra's module, each run on a module instance of
// its own) with a console-like dialogue, offers
// the answers each question takes, and hands the sheet the program wrote to
// the player. The parts in web/page/ do the work; this joins them to the
// page's elements and events. The page's state is `page`, and the state of
// the run under way is page.run (program_run.js), which every part is
// handed; a new run leaves the old one suspended for good.
//
// Hooks for tests and for pages that embed this one (window.synthra), read
// from the run under way:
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

  const byId = (id) => document.getElementById(id);
  const page = {
    el: {
      terminal: byId('terminal'), answer: byId('answer'), send: byId('send'),
      endInput: byId('end-input'), choice: byId('choice'), ageBox: byId('age'),
      start: byId('start'), stepList: byId('steps'), announce: byId('announce'),
      controls: byId('controls'), choices: byId('choices'), menu: byId('menu'),
      keypad: byId('keypad'), range: byId('range'), outcome: byId('outcome'), download: byId('download'),
      printButton: byId('print'), makeCrowd: byId('make-crowd'), result: byId('result'), printable: byId('printable'),
      printCopy: byId('print-copy'), printPages: byId('print-pages'), formChoice: byId('form'),
      foundry: byId('foundry'), json: byId('json'), saveAnswers: byId('save-answers'),
      answersFile: byId('answers-file'), linkBox: byId('link'), replayBox: byId('replay-link'),
      copied: byId('copied'), noLink: byId('no-link'), noLinkWhy: byId('no-link-why'),
      saveInstead: byId('save-instead'), linkProblem: byId('link-problem'), tools: byId('tools'),
      quick: byId('quick'), finish: byId('finish'), crowdForm: byId('crowd-form'),
      crowdCount: byId('crowd-count'), crowdProgram: byId('crowd-program'), crowdAge: byId('crowd-age'),
      crowdNatures: byId('crowd-natures'), crowdRoles: byId('crowd-roles'), crowdStatus: byId('crowd-status'),
      crowdResult: byId('crowd-result'), crowdMembers: byId('crowd-members'), crowdCards: byId('crowd-cards'),
      printCrowd: byId('print-crowd'), crowdJson: byId('crowd-json'), crowdFoundry: byId('crowd-foundry'),
    },
    run: null,
    // The last crowd made: its members, and the printable page of their
    // cards.
    crowd: null, crowdCards: null,
    clocks: parts.clocksFrom(replay !== null && !replay.error ? replay.clock
      : params.has('clock') ? params.get('clock') : window.synthraClock),
    // True while the player answers with the buttons.
    choosing: false,
    scrollPending: false,
    showSteps,
  };
  const el = page.el;

  const factories = {
    synthra: typeof createSynthra === 'function' ? createSynthra : null,
    // fateline runs from synthra's module, which holds both programs.
    fateline: typeof createSynthra === 'function' ? createSynthra : null,
  };

  // The hooks, each read from the run under way.
  const current = (read, none) => () => (page.run ? read(page.run) : none);
  const hooks = {};
  for (const [name, read, none] of [
    ['program', (r) => r.program, null],
    ['waiting', (r) => r.waiting, false],
    ['question', (r) => (r.waiting ? r.question : null), null],
    ['clock', (r) => r.clock, null],
    ['steps', (r) => r.steps.states(), []],
    ['sheet', (r) => (r.over && r.sheet ? { name: r.sheet.name, text: r.sheet.text } : null), null],
    ['status', (r) => (r.over ? r.status : null), null],
    ['message', (r) => r.message || '', ''],
    ['replayLink', (r) => r.replayLink || null, null],
    ['printable', (r) => r.printable || null, null],
    ['printableForm', (r) => r.printableForm || null, null],
    ['foundry', (r) => r.foundry || null, null],
    ['json', (r) => r.json || null, null],
    ['firstQuestionAt', (r) => r.firstQuestionAt, null],
    // The streams' bytes are copied only when asked for, so a long run's
    // output is not copied at every question.
    ['stdout', (r) => r.out.text, ''],
    ['stderr', (r) => r.err.text, ''],
    ['stdoutBytes', (r) => r.out.bytes(), new Uint8Array(0)],
    ['answers', (r) => new TextDecoder('utf-8').decode(r.sent.bytes()), ''],
  ]) {
    Object.defineProperty(hooks, name, { get: current(read, none), enumerable: true });
  }
  // makeCrowd({program, count, age, clock, natures, roles}) makes a crowd
  // and resolves to its members, which `crowd` then holds: each {name,
  // program, clock, age, role, answers (base64url of the bytes sent), sheet,
  // file, replayLink}.
  hooks.makeCrowd = (options) => makeCrowd(options);
  Object.defineProperty(hooks, 'crowd', { get: () => page.crowd, enumerable: true });
  // crowdCards: the printable page of the last crowd's cards, once shown.
  Object.defineProperty(hooks, 'crowdCards', { get: () => page.crowdCards, enumerable: true });
  window.synthra = hooks;

  function showSteps(run) {
    el.stepList.replaceChildren(...run.steps.states().map((s) => {
      const item = document.createElement('li');
      item.dataset.state = s.state;
      item.textContent = s.name + (s.state === 'skipped' ? ' (skipped)' : '');
      if (s.state === 'current') item.setAttribute('aria-current', 'step');
      return item;
    }));
  }

  // The output since the last answer was taken: the question it waits on.
  function questionText(run) {
    const text = run.sinceAnswer;
    return text.length > 600 ? text.slice(text.length - 600) : text;
  }

  // Sends an answer of the player's to the run under way.
  function send(text, end) {
    parts.sendText(page.run, text, end);
  }

  // What the run under way tells the page; an older run tells nothing.
  const shown = (act) => (run, ...rest) => { if (run === page.run) act(run, ...rest); };
  const onScreen = {
    output: shown((run, text, kind) => parts.show(page, text, kind === 'out' ? null : 'err')),
    echo: shown((run, text) => parts.show(page, text, 'echo')),
    wait: shown((run) => {
      if (run.firstQuestionAt === null) run.firstQuestionAt = performance.now();
      if (run.autoplay) {
        parts.answerFor(run, run.autoplay, parts.sendText);
        return;
      }
      showSteps(run);
      el.announce.textContent = questionText(run);
      parts.showOffers(page, run, send);
      requestAnimationFrame(() => parts.keepQuestionInView(page));
    }),
    answered: shown((run) => parts.showOffers(page, run, send)),
    end: shown((run) => {
      parts.showOffers(page, run, send);
      parts.showEnd(page, run);
    }),
  };

  function start(program, age, replayed) {
    const run = parts.newRun(program, age, parts.nextClock(page.clocks, Date.now()), onScreen);
    page.run = run;
    el.terminal.replaceChildren();
    el.announce.textContent = '';
    el.outcome.hidden = true;
    el.linkProblem.hidden = true;
    el.linkBox.hidden = true;
    el.noLink.hidden = true;
    el.printable.hidden = true;
    el.printable.replaceChildren();
    if (el.printCopy.shadowRoot) el.printCopy.shadowRoot.replaceChildren();
    document.body.classList.remove('printable-ready');
    el.printPages.textContent = '';
    el.printButton.hidden = true;
    el.formChoice.hidden = true;
    el.foundry.hidden = true;
    el.json.hidden = true;
    el.controls.hidden = false;
    el.terminal.hidden = false;
    el.tools.hidden = false;
    el.answer.disabled = false;
    el.send.disabled = false;
    el.endInput.disabled = false;
    el.answer.value = '';
    el.saveAnswers.download = program + '-answers.txt';
    el.saveInstead.download = program + '-answers.txt';
    showSteps(run);
    parts.showOffers(page, run, send);
    el.answer.focus();
    const factory = factories[program];
    if (!factory) {
      parts.show(page, 'This page was built without ' + program + '.\n', 'err');
      return;
    }
    if (replayed) parts.sendBytes(run, replayed.answers, true);
    parts.startProgram(run, factory, program === 'fateline' ? [String(age)] : []);
  }

  // True when starting anew would lose something: a run that has had an
  // answer and not ended, or a sheet written and not yet taken away.
  function wouldLose() {
    const run = page.run;
    return run !== null && ((!run.over && run.sent.length > 0) || (run.over && run.unsaved === true));
  }

  // Takes the answer box's line, leaving the box empty.
  function takeLine() {
    const line = el.answer.value;
    el.answer.value = '';
    return line;
  }

  // Sends every whole line of `text` as an answer, as a console does with
  // pasted lines; what follows the last line break stays in the box.
  function sendLines(text) {
    const lines = text.replace(/\r\n?/g, '\n').split('\n');
    const rest = lines.pop();
    if (lines.length > 0) send(lines.join('\n') + '\n');
    return rest;
  }

  el.answer.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.isComposing) {
      event.preventDefault();
      send(takeLine() + '\n');
    } else if ((event.key === 'd' || event.key === 'D') && event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      const line = takeLine();
      if (line === '') send('', true);
      else send(line);
    }
  });
  el.answer.addEventListener('paste', (event) => {
    const pasted = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
    if (!/[\r\n]/.test(pasted)) return;
    event.preventDefault();
    const before = el.answer.value.slice(0, el.answer.selectionStart);
    const after = el.answer.value.slice(el.answer.selectionEnd);
    el.answer.value = '';
    const rest = sendLines(before + pasted);
    el.answer.value = rest + after;
    el.answer.setSelectionRange(rest.length, rest.length);
  });
  el.send.addEventListener('click', () => {
    // A player answering with the keypad stays with the buttons.
    const typed = el.keypad.hidden;
    send(takeLine() + '\n');
    if (typed) el.answer.focus();
  });
  el.endInput.addEventListener('click', () => {
    send(takeLine(), true);
  });
  byId('load-answers').addEventListener('click', () => el.answersFile.click());
  el.answersFile.addEventListener('change', () => {
    const file = el.answersFile.files[0];
    el.answersFile.value = '';
    if (!file) return;
    const run = page.run;
    file.arrayBuffer().then((data) => {
      if (run === page.run) parts.sendBytes(run, new Uint8Array(data), false);
    });
  });
  // A link that downloads every byte sent in the run, made as it is clicked.
  const saveAnswers = (a) => () => {
    if (a.href.startsWith('blob:')) URL.revokeObjectURL(a.href);
    const bytes = page.run ? page.run.sent.bytes() : new Uint8Array(0);
    a.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  };
  el.saveAnswers.addEventListener('click', saveAnswers(el.saveAnswers));
  const taken = () => { if (page.run) page.run.unsaved = false; };
  el.saveInstead.addEventListener('click', saveAnswers(el.saveInstead));
  el.saveInstead.addEventListener('click', taken);
  el.download.addEventListener('click', taken);
  el.json.addEventListener('click', taken);
  el.foundry.addEventListener('click', taken);
  byId('copy-link').addEventListener('click', () => {
    taken();
    el.copied.textContent = '';
    el.replayBox.select();
    const copied = navigator.clipboard && window.isSecureContext
      ? navigator.clipboard.writeText(el.replayBox.value) : Promise.reject(new Error('no clipboard'));
    copied.then(() => true, () => document.execCommand('copy')).then((done) => {
      el.copied.textContent = done ? 'Copied' : 'Select the link and copy it';
    });
  });
  el.printButton.addEventListener('click', () => window.print());
  el.formChoice.addEventListener('change', () => {
    if (page.run && page.run.sheet) parts.showPrintable(page, page.run);
  });
  el.ageBox.addEventListener('input', () => {
    el.choice.querySelector('input[value="fateline"]').checked = true;
  });
  el.choice.addEventListener('submit', (event) => {
    event.preventDefault();
    if (wouldLose() && !window.confirm('Start a new character? The one under way will be lost.')) return;
    const program = new FormData(el.choice).get('program') === 'fateline' ? 'fateline' : 'synthra';
    start(program, el.ageBox.value);
  });
  // A window that changes size (a phone's keyboard opening, a zoom) keeps
  // the question in view.
  const refit = () => {
    if (page.run && page.run.waiting) requestAnimationFrame(() => parts.keepQuestionInView(page));
  };
  window.addEventListener('resize', refit);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', refit);
  window.addEventListener('beforeunload', (event) => {
    if (!wouldLose()) return;
    event.preventDefault();
    event.returnValue = '';
  });

  // The automatic player's choices, as the crowd's form gives them.
  function playerChoices() {
    const ages = parts.agesOf(el.crowdAge.value);
    return {
      natures: el.crowdNatures.checked,
      youngest: ages.error ? 16 : ages.youngest, oldest: ages.error ? 28 : ages.oldest,
      roles: Array.from(el.crowdRoles.selectedOptions, (option) => Number(option.value)),
    };
  }

  // Hands the run under way to the automatic player, named as a crowd's
  // first member at its clock would be.
  function playOn(run) {
    if (!factories.synthra) return;
    parts.loadPlayer(factories.synthra).then((player) => {
      if (run !== page.run || run.over || run.autoplay) return;
      player.crowdBegin();
      const file = player.fileOf(player.handle(run.clock));
      parts.takeOver(run, player, { ...playerChoices(), clock: run.clock, file }, parts.sendText);
    });
  }

  el.quick.addEventListener('click', () => {
    if (wouldLose() && !window.confirm('Start a new character? The one under way will be lost.')) return;
    const program = new FormData(el.choice).get('program') === 'fateline' ? 'fateline' : 'synthra';
    start(program, el.ageBox.value);
    playOn(page.run);
  });
  el.finish.addEventListener('click', () => {
    if (page.run && !page.run.over) playOn(page.run);
  });

  function crowdOptions() {
    return {
      program: el.crowdProgram.value, count: el.crowdCount.value, age: el.crowdAge.value,
      natures: el.crowdNatures.checked,
      roles: Array.from(el.crowdRoles.selectedOptions, (option) => Number(option.value)),
    };
  }

  // Shows the crowd: its members with their replay links, their cards, and
  // the downloads of all of them.
  function showCrowd(members) {
    el.crowdMembers.replaceChildren(...members.map((m) => {
      const item = document.createElement('li');
      const link = document.createElement('a');
      link.href = m.replayLink;
      link.target = '_blank';
      link.rel = 'noopener';
      link.textContent = m.name;
      link.setAttribute('aria-label', m.name + ': a link that brings this character back');
      item.append(link, ' — ' + (m.role ? m.role + ', ' : '') + 'age ' + m.age);
      return item;
    }));
    el.crowdResult.hidden = false;
    const sheets = members.map((m) => ({ name: m.name, text: m.sheet }));
    if (typeof window.synthraCrowdCards === 'function') {
      window.synthraCrowdCards(sheets).then((html) => {
        if (members !== page.crowd) return;
        el.crowdCards.replaceChildren(parts.framed(html, "The crowd's cards"));
        page.crowdCards = html;
      }, (e) => console.warn('The cards could not be made:', e));
      window.synthraCrowdJson(sheets).then((json) => {
        if (members === page.crowd) parts.offer(el.crowdJson, new Blob([json], { type: 'application/json' }), 'crowd.json');
      }, (e) => console.warn('The JSON could not be made:', e));
      parts.foundryDownload(members, { module: window.synthraCrowdModule, actorFile: window.synthraFoundryActor })
        .then((made) => {
          if (members === page.crowd) parts.offer(el.crowdFoundry, made.blob, made.name);
        }, (e) => console.warn('The Foundry VTT files could not be made:', e));
    }
  }

  // Makes a crowd as `options` ask (the form's choices when none are
  // given); a promise of its members.
  function makeCrowd(options) {
    const request = parts.crowdRequest(options, Date.now());
    if (request.error) {
      el.crowdStatus.textContent = request.error;
      return Promise.reject(new Error(request.error));
    }
    if (!factories.synthra) return Promise.reject(new Error('This page was built without synthra'));
    el.makeCrowd.disabled = true;
    el.crowdResult.hidden = true;
    el.crowdStatus.textContent = 'Making ' + request.count + (request.count === 1 ? ' character…' : ' characters…');
    return parts.loadPlayer(factories.synthra).then((player) =>
      parts.makeMembers(player, factories, request, window.location.href, (made, count) => {
        el.crowdStatus.textContent = 'Made ' + made + ' of ' + count + '.';
      })).then((members) => {
      page.crowd = members;
      page.crowdCards = null;
      el.crowdStatus.textContent = 'The crowd is made: ' + members.length +
        (members.length === 1 ? ' character' : ' characters') + ', from the clock ' + request.clock + '.';
      showCrowd(members);
      return members;
    }).finally(() => { el.makeCrowd.disabled = false; });
  }

  el.crowdForm.addEventListener('submit', (event) => {
    event.preventDefault();
    makeCrowd(crowdOptions()).catch((e) => { el.crowdStatus.textContent = e.message; });
  });
  el.printCrowd.addEventListener('click', () => {
    if (page.crowdCards === null) return;
    parts.copyForPrint(page.crowdCards, el.printCopy, el.printPages);
    document.body.classList.add('printable-ready');
    window.print();
  });
  // The roles to keep a crowd to, listed once the page is idle: the player
  // they come from is a module to compile, which the first question never
  // waits for.
  if (factories.synthra) {
    const later = window.requestIdleCallback || ((act) => setTimeout(act, 500));
    later(() => parts.loadPlayer(factories.synthra).then((player) => {
      el.crowdRoles.replaceChildren(...player.roles().map((text, i) => new Option(text, String(i))));
    }));
  }

  // A replay link that cannot be read starts nothing, and says why.
  if (replay !== null && replay.error) {
    el.controls.hidden = true;
    el.terminal.hidden = true;
    el.tools.hidden = true;
    el.linkProblem.textContent = 'This replay link cannot be played: ' + replay.error +
      '. Nothing was started; Start begins a new character.';
    el.linkProblem.hidden = false;
    return;
  }
  const played = replay !== null;
  const program = played ? replay.program : params.get('program') === 'fateline' ? 'fateline' : 'synthra';
  const age = played ? replay.age : params.get('age');
  el.choice.querySelector('input[value="' + program + '"]').checked = true;
  if (age !== null) el.ageBox.value = age;
  start(program, el.ageBox.value, replay);
}());
