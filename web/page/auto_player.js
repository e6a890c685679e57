// The automatic player in the page: the C++ player that synthra-crowd runs,
// linked into synthra's module and called on an instance of that module of
// its own (its main never runs). It answers a run's questions as they come
// (a quick character, a crowd's member), or takes over a run a player has
// begun, having heard every answer given so far.
(function (exports) {
  'use strict';

  // The question kinds, in the order the program tells them.
  const KINDS = { letters: 0, number: 1, line: 2 };

  function questionArgs(question) {
    return [KINDS[question.kind], question.letters || '', question.min || 0, question.max || 0];
  }
  const QUESTION_TYPES = ['number', 'string', 'number', 'number'];

  // The player of module `m`.
  function playerOf(m) {
    const call = (name, returns, types, args) => m.ccall(name, returns, types, args);
    return {
      // Starts the player of one run: its clock (which seeds it), whether
      // it takes the natures, the ages and roles it may choose, and the
      // sheet's file name it types.
      begin({ clock, natures = false, youngest = 16, oldest = 28, roles = [], file }) {
        call('player_begin', null, ['number', 'number', 'number', 'number', 'string', 'string'],
             [clock, natures ? 1 : 0, youngest, oldest, roles.join(','), file]);
      },
      // The line (without its line feed) for `question`, asked after
      // `dialogue` since the last answer.
      answer(question, dialogue) {
        return call('player_answer', 'string', QUESTION_TYPES.concat(['string']),
                    questionArgs(question).concat([dialogue]));
      },
      // Tells the player of a line another gave for `question`.
      heard(question, dialogue, line) {
        call('player_heard', null, QUESTION_TYPES.concat(['string', 'string']),
             questionArgs(question).concat([dialogue, line]));
      },
      // The age of a fateline run, for its command line.
      commandLineAge() { return call('player_command_line_age', 'number', [], []); },
      // A crowd's names: a new draw, the handle of the member at `clock`,
      // and the file name a name is typed as.
      crowdBegin() { call('crowd_begin', null, [], []); },
      handle(clock) { return call('crowd_handle', 'string', ['number'], [clock]); },
      fileOf(name) { return call('crowd_file', 'string', ['string'], [name]); },
      // The roles, as the player may be asked to keep to them: index and
      // text on one line.
      roles() {
        const count = call('role_count', 'number', [], []);
        return Array.from({ length: count }, (_, i) => call('role_text', 'string', ['number'], [i]));
      },
    };
  }

  // A promise of the player, from `factory` (createSynthra); one is made
  // for the page and kept.
  let loaded = null;
  function loadPlayer(factory) {
    if (loaded === null) {
      const made = factory({ print: () => {}, printErr: () => {} });
      loaded = Promise.resolve(typeof made.then === 'function' ? made : made.ready).then(playerOf);
    }
    return loaded;
  }

  // Answers the question `run` waits at with `player`'s line, through the
  // one path every answer takes.
  function answerFor(run, player, send) {
    send(run, player.answer(run.question, run.sinceAnswer) + '\n');
  }

  // Hands `run` to `player`, begun with `brief`: it hears every answer
  // given so far, with the question and the dialogue it came after, and
  // answers from the question the run waits at on.
  function takeOver(run, player, brief, send) {
    player.begin(brief);
    for (const given of run.exchanges) {
      player.heard(given.question, given.dialogue, given.line.replace(/\r?\n$/, ''));
    }
    run.autoplay = player;
    if (run.waiting) answerFor(run, player, send);
  }

  exports.loadPlayer = loadPlayer;
  exports.answerFor = answerFor;
  exports.takeOver = takeOver;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
