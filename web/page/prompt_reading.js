// What a question offers, read from what the program printed before it:
// the meaning of each letter a letters question takes, and the numbered
// entries of a list on screen that a number question may be answered with.
(function (exports) {
  'use strict';

  // The letters of the last "(a/b/c)" group in `prompt` that names exactly
  // the letters `letters`, in the prompt's order; null when there is none.
  function promptGroup(prompt, letters) {
    const groups = [...prompt.matchAll(/\(([a-z](?:\/[a-z])+)\)/g)];
    const wanted = [...letters].sort().join('');
    for (let i = groups.length - 1; i >= 0; --i) {
      const named = groups[i][1].split('/');
      if ([...named].sort().join('') === wanted) return { named, at: groups[i].index };
    }
    return null;
  }

  // One {letter, label} per letter of `letters`: "e: Enter" where a word of
  // the question before its "(e/r)" begins with the letter, "y: yes" and
  // "n: no" for a yes-or-no question, the letter alone elsewhere; in the
  // order the prompt names them.
  function letterChoices(prompt, letters) {
    const group = promptGroup(prompt, letters);
    const order = group ? group.named : [...letters];
    const words = group ? prompt.slice(0, group.at).split(/[^A-Za-z-]+/).filter((w) => /^[A-Za-z]/.test(w)) : [];
    const yesNo = [...letters].sort().join('') === 'ny';
    return order.map((letter) => {
      let meaning = null;
      if (yesNo) {
        meaning = letter === 'y' ? 'yes' : 'no';
      } else {
        meaning = words.find((w) => w[0].toLowerCase() === letter) || null;
      }
      return { letter, label: meaning ? letter + ': ' + meaning : letter };
    });
  }

  // A paged menu's own question: it takes c to choose, f and b to turn.
  function isMenuQuestion(question) {
    return question !== null && question.kind === 'letters' &&
      ['c', 'f', 'b'].every((l) => question.letters.includes(l));
  }

  const entryLine = /^ *(\d+)(?: = | )(\S.*)$/;

  // The numbered entries of the last list in `text` that has some within
  // `min` to `max`: a list is a run of two or more whole lines numbered one
  // after another ("4 Solo", " 4 = Solo"); [{number, label}] of those
  // within, in the order listed.
  function listedEntries(text, min, max) {
    const lines = text.split('\n');
    lines.pop();  // the question's own line, which has no line feed yet
    const lists = [];
    let run = [];
    const endRun = () => {
      const within = run.filter((e) => e.number >= min && e.number <= max);
      if (run.length >= 2 && within.length > 0) lists.push(within);
      run = [];
    };
    for (const line of lines) {
      const m = entryLine.exec(line);
      if (!m) {
        endRun();
        continue;
      }
      const number = Number(m[1]);
      if (run.length > 0 && number !== run[run.length - 1].number + 1) endRun();
      run.push({ number, label: line.trim().replace(/\s+/g, ' ') });
    }
    endRun();
    return lists.length > 0 ? lists[lists.length - 1] : [];
  }

  // The entries a waiting question may be answered with by a click:
  // `waits` holds the output shown before each question this run waited at,
  // with that question, the newest last. A number question looks back over
  // its own retries to the list shown before it: the menu whose c led to
  // it, or the list printed with the letters question that led to it (the
  // statistics' swap list, printed again before each "switch any others?
  // (y/n)"); a menu's question offers the entries it lists, to be chosen
  // with c.
  function menuEntries(waits) {
    const current = waits[waits.length - 1];
    const question = current.question;
    if (isMenuQuestion(question)) return listedEntries(current.text, -Infinity, Infinity);
    if (question === null || question.kind !== 'number') return [];
    const sameNumber = (q) => q !== null && q.kind === 'number' &&
      q.min === question.min && q.max === question.max;
    for (let i = waits.length - 1; i >= 0; --i) {
      const entries = listedEntries(waits[i].text, question.min, question.max);
      if (entries.length > 0) return entries;
      if (i < waits.length - 1 && isMenuQuestion(waits[i].question)) return [];
      const before = i > 0 ? waits[i - 1].question : null;
      if (sameNumber(before) || isMenuQuestion(before)) continue;
      return before !== null && before.kind === 'letters'
        ? listedEntries(waits[i - 1].text, question.min, question.max) : [];
    }
    return [];
  }

  // The most numbers a number question offers one button each.
  const MOST_NUMBER_BUTTONS = 12;

  // One {number, label} per number a number question takes, when it takes
  // at most MOST_NUMBER_BUTTONS of them (else null): labelled with the
  // listed entry of that number where `entries` holds one.
  function numberChoices(question, entries) {
    if (question === null || question.kind !== 'number' ||
        question.max - question.min + 1 > MOST_NUMBER_BUTTONS) {
      return null;
    }
    const listed = new Map(entries.map((e) => [e.number, e.label]));
    const choices = [];
    for (let n = question.min; n <= question.max; ++n) {
      choices.push({ number: n, label: listed.get(n) || String(n) });
    }
    return choices;
  }

  // The name each program gives its sheet when the name question is
  // answered with a blank line, by the prompt that asks for it.
  const NAME_PROMPTS = [
    ['Please enter file name: ', 'charfile'],
    ['Please enter output file name: ', 'lifefile'],
  ];

  // The name a blank answer gives, when `line` (the line the question
  // stands on) asks for the sheet's file name; else null.
  function defaultName(line) {
    const found = NAME_PROMPTS.find(([prompt]) => line.endsWith(prompt));
    return found ? found[1] : null;
  }

  // What the dialogue has shown of the skills the character holds, which a
  // skill menu's entry refuses: {names, numbers}. learnHeld adds what each
  // answer shows.
  function newHeld() {
    return { names: new Set(), numbers: new Set() };
  }

  // A skill as lists name it: "(INT)  Accounting   " is "(INT) Accounting".
  const skillLine = /^\(([A-Z]+)\)\s+(\S.*?)\s*$/;
  const skillName = (text) => text.trim().replace(/\s+/g, ' ');

  // Learns from one answer: `asked` is the output its question showed,
  // `line` the answer, `after` what the program printed next. The career
  // skills are listed one a line; a skill entry chosen by its number is
  // held once the program asks how many points it takes, or refuses it as
  // one the character has.
  function learnHeld(held, asked, line, after) {
    if (after.startsWith('(')) {
      for (const shown of after.split('\n')) {
        if (skillLine.test(shown)) held.names.add(skillName(shown));
      }
    }
    const number = /^\s*(\d+)/.exec(line);
    if (number === null || !/(Skill number :  |skill\(s\) left\.\n)$/.test(asked)) return;
    const bought = /^\d+ skill points\.  How many for (.*)\? /.exec(after);
    if (bought) {
      held.numbers.add(Number(number[1]));
      held.names.add(skillName(bought[1]));
    } else if (/^(You already have that skill|Invalid skill choice)/.test(after)) {
      held.numbers.add(Number(number[1]));
    }
  }

  // True when the listed entry `entry` is a skill ("19 (INT) Accounting")
  // that `held` holds.
  function isHeld(held, entry) {
    const name = entry.label.replace(/^\d+(?: = | )/, '');
    return skillLine.test(name) && (held.numbers.has(entry.number) || held.names.has(skillName(name)));
  }

  exports.letterChoices = letterChoices;
  exports.isMenuQuestion = isMenuQuestion;
  exports.listedEntries = listedEntries;
  exports.menuEntries = menuEntries;
  exports.numberChoices = numberChoices;
  exports.defaultName = defaultName;
  exports.newHeld = newHeld;
  exports.learnHeld = learnHeld;
  exports.isHeld = isHeld;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
