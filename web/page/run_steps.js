// The steps of a run, followed from what the program prints: each step is
// known by the heading it prints or, where it prints none, by its first
// question. A step that neither prints nor asks is passed silently, and a
// step the run leaves out is marked skipped once a later one begins.
(function (exports) {
  'use strict';

  // Each program's steps in the order it runs them, with the fixed texts
  // that begin them.
  const STEPS = {
    synthra: [
      { name: 'Statistics', marks: ['Roll Stats:\n'] },
      { name: 'Rearrange statistics', marks: ['Move Stats:\n'] },
      { name: 'Role', marks: ['Get Role:\n'] },
      { name: 'Career skills', marks: ['Distribute Skill Points:\n'] },
      { name: 'Derived statistics', marks: ['Calculating:\n'] },
      { name: 'Vampire', marks: ['Is this character going to be a vampire? (y/n)'] },
      { name: 'Were-wolf', marks: ['Is this character going to be a were-wolf? (y/n)'] },
      { name: 'Psychic', marks: ['Is this character going to have Psychic abilities? (y/n)',
                                 'NOTE: Vampire/Were-Wolf PSY bonuses'] },
      { name: 'Pickup skills', marks: ['Pickup Skills:\n'] },
      { name: 'Vampire quirks', marks: ['Vampire Quirks:\n'] },
      { name: 'Were-wolf quirks', marks: ['Werewolf Quirks:\n'] },
      { name: 'Looks', marks: [] },
      { name: 'Life history', marks: ['Generate Fate Line:\n'] },
      { name: 'Sheet', marks: ['File Output:\n'] },
    ],
    fateline: [
      { name: 'Family and life history', marks: [], first: true },
      { name: 'Sheet', marks: ['Please enter output file name: '] },
    ],
  };

  // Follows one run of `program`: see(text) with each piece of output as it
  // comes, finish() once the sheet is written; states() gives
  // [{name, state}], state "pending", "current", "done" or "skipped".
  function follow(program) {
    const steps = STEPS[program] || [];
    const states = steps.map((s) => (s.first ? 'current' : 'pending'));
    let current = steps.findIndex((s) => s.first);
    let seen = '';  // the output not yet searched, kept as far as a mark could start
    const longest = Math.max(0, ...steps.flatMap((s) => s.marks.map((m) => m.length)));

    // Steps `current` + 1 up to `next` end: the silent ones are passed, the
    // others were left out.
    function begin(next) {
      if (current >= 0) states[current] = 'done';
      for (let i = current + 1; i < next; ++i) {
        states[i] = steps[i].marks.length === 0 ? 'done' : 'skipped';
      }
      states[next] = 'current';
      current = next;
    }

    return {
      see(text) {
        seen += text;
        for (;;) {
          let found = -1;
          let at = Infinity;
          let end = 0;
          for (let i = current + 1; i < steps.length; ++i) {
            for (const mark of steps[i].marks) {
              const where = seen.indexOf(mark);
              if (where !== -1 && where < at) {
                found = i;
                at = where;
                end = where + mark.length;
              }
            }
          }
          if (found === -1) break;
          begin(found);
          seen = seen.slice(end);
        }
        if (seen.length > longest) seen = seen.slice(seen.length - longest);
      },
      finish() {
        if (steps.length === 0) return;
        if (current < steps.length - 1) begin(steps.length - 1);
        states[current] = 'done';
      },
      states() {
        return steps.map((s, i) => ({ name: s.name, state: states[i] }));
      },
    };
  }

  exports.followSteps = follow;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
