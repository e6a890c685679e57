// A crowd in the page, as synthra-crowd makes one on the console: members
// at consecutive clocks, each named with a handle the player draws from
// its clock and played through its program by the automatic player, each
// with the answers that replay it. The page shows their cards, with one
// Print, one download of every sheet as JSON, one of a Foundry VTT module
// of them all (the actor file for a crowd of one), and a replay link for
// each member.
(function (exports) {
  'use strict';

  const parts = typeof module === 'object'
    ? { ...require('./program_run.js'), ...require('./answer_path.js'), ...require('./auto_player.js'),
        ...require('./replay_link.js') }
    : window.synthraPage;

  const FIRST_AGE = 16;
  const LAST_AGE = 28;
  const MOST_MEMBERS = 64;

  // The youngest and oldest ages of `text`, an age or a range "20-25", or
  // {error}; any age when it is empty.
  function agesOf(text) {
    const given = String(text === undefined || text === null ? '' : text).trim();
    if (given === '') return { youngest: FIRST_AGE, oldest: LAST_AGE };
    const match = /^(\d+)(?:\s*-\s*(\d+))?$/.exec(given);
    const youngest = match ? Number(match[1]) : NaN;
    const oldest = match ? Number(match[2] === undefined ? match[1] : match[2]) : NaN;
    if (!(youngest >= FIRST_AGE && oldest <= LAST_AGE && youngest <= oldest)) {
      return { error: 'The age must be ' + FIRST_AGE + ' to ' + LAST_AGE + ', or a range such as 20-25: "' +
        given + '" is not' };
    }
    return { youngest, oldest };
  }

  // What a crowd is asked to be, checked: {program, count, youngest,
  // oldest, clock, natures, roles} or {error}.
  function crowdRequest(options, now) {
    const program = options.program === undefined ? 'synthra' : options.program;
    if (program !== 'synthra' && program !== 'fateline') {
      return { error: 'The program must be synthra or fateline, not "' + program + '"' };
    }
    const count = Number(options.count);
    if (!Number.isInteger(count) || count < 1 || count > MOST_MEMBERS) {
      return { error: 'A crowd has 1 to ' + MOST_MEMBERS + ' members' };
    }
    const ages = agesOf(options.age);
    if (ages.error) return ages;
    const clock = options.clock === undefined || options.clock === null || options.clock === ''
      ? Math.floor(now / 1000) : Number(options.clock);
    if (!Number.isInteger(clock) || clock < 0) return { error: 'The clock must be a whole number of seconds' };
    const roles = (options.roles || []).map(Number);
    if (roles.some((r) => !Number.isInteger(r) || r < 0 || r > 44)) return { error: 'The roles are 0 to 44' };
    const natures = Boolean(options.natures);
    if (program === 'fateline' && (natures || roles.length > 0)) {
      return { error: "fateline's histories have no role and no natures" };
    }
    return { program, count, youngest: ages.youngest, oldest: ages.oldest, clock, natures, roles };
  }

  // The number a synthra member answered at the question whose prompt
  // `prompt` matches: its age, its role.
  function answered(run, prompt) {
    const asked = run.exchanges.find((e) => e.question && e.question.kind === 'number' &&
      prompt.test(e.dialogue));
    return asked ? Number(asked.line.trim()) : null;
  }

  // Plays one member with `player` and resolves to the run once it ends:
  // nothing of it is shown; its program answers only to the player.
  function playMember(player, factory, request, clock) {
    const name = player.handle(clock);
    player.begin({ clock, natures: request.natures, youngest: request.youngest,
                   oldest: request.oldest, roles: request.roles, file: player.fileOf(name) });
    const age = request.program === 'fateline' ? player.commandLineAge() : '';
    return new Promise((resolve) => {
      const on = {
        output() {}, echo() {}, answered() {},
        wait(run) { parts.answerFor(run, player, parts.sendText); },
        end(run) { resolve({ run, name }); },
      };
      const run = parts.newRun(request.program, age, clock, on);
      run.autoplay = player;
      parts.startProgram(run, factory, request.program === 'fateline' ? [String(age)] : []);
    });
  }

  // Makes the crowd `request` asks for with `player` and the programs'
  // `factories`; `progress(made, count)` hears of each member made. A
  // promise of the members, each {name, program, clock, age, answers
  // (base64url of the bytes sent), sheet, replayLink}.
  async function makeMembers(player, factories, request, address, progress) {
    const factory = factories[request.program];
    if (!factory) throw new Error('This page was built without ' + request.program);
    player.crowdBegin();
    // The roles on one line, as the player's C++ gives them.
    const roleTexts = request.program === 'synthra' ? player.roles() : [];
    const members = [];
    for (let i = 0; i < request.count; ++i) {
      const { run, name } = await playMember(player, factory, request, request.clock + i);
      if (!run.sheet) {
        throw new Error('The member ' + name + ' ended without a sheet: ' + run.err.text.trim());
      }
      const answers = run.sent.bytes();
      const synthra = request.program === 'synthra';
      const age = synthra ? answered(run, /an age for this charcter/) : Number(run.age);
      const role = synthra ? roleTexts[answered(run, /Role number :  $/)] || '' : '';
      members.push({
        name, program: request.program, clock: run.clock, age,
        role,
        answers: parts.toBase64url(answers), sheet: run.sheet.text, file: run.sheet.name,
        replayLink: parts.replayLink(address, { program: request.program, age: String(age),
                                                clock: run.clock, answers }),
      });
      if (progress) progress(members.length, request.count);
    }
    return members;
  }

  // The file synthra-crowd --foundry writes its module to.
  const MODULE_FILE = 'foundry-module.zip';

  // The title of a crowd's module: that of synthra-crowd's crowd in its
  // own folder, crowd-CLOCK after the first member's clock.
  function moduleTitle(members) {
    return 'crowd-' + members[0].clock;
  }

  // The crowd's download for Foundry VTT: a module of every member's actor,
  // or for a crowd of one its actor file; a promise of {blob, name}.
  // synthra-sheet makes them: `tools.module(sheets, title)`, sheets
  // [{name, text}], resolves to the module's bytes, `tools.actorFile(text,
  // name)` to the actor file's text.
  async function foundryDownload(members, tools) {
    if (members.length === 1) {
      const member = members[0];
      const text = await tools.actorFile(member.sheet, member.name);
      return { blob: new Blob([text], { type: 'application/json' }), name: member.file + '.foundry.json' };
    }
    const sheets = members.map((m) => ({ name: m.name, text: m.sheet }));
    const bytes = await tools.module(sheets, moduleTitle(members));
    return { blob: new Blob([bytes], { type: 'application/zip' }), name: MODULE_FILE };
  }

  exports.agesOf = agesOf;
  exports.crowdRequest = crowdRequest;
  exports.makeMembers = makeMembers;
  exports.foundryDownload = foundryDownload;
  exports.moduleTitle = moduleTitle;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
