// The answers a waiting question offers on screen, so that every question
// can be answered by a tap or from the keyboard alone: a button per letter,
// named after the prompt's words; a button per number of a question that
// takes at most twelve, labelled with its listed entry where one is shown;
// a button per listed entry of a menu or of a wider number question, which
// also gets a keypad that types into the answer box; and a button for the
// name a blank line gives the sheet. Entries the dialogue has shown the
// program will refuse (a skill the character holds) are marked so and
// left out of the tab order; clicked, they still send, and the program's
// own answer stays the truth. Each button sends by the one answer path.
(function (exports) {
  'use strict';

  const parts = typeof module === 'object' ? {} : window.synthraPage;

  // The keypad's keys: the digits, the sign (where the range has negative
  // numbers) and one that deletes the last character typed.
  const DIGITS = '0123456789';

  function button(label, answer, onClick) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = label;
    if (answer !== null) b.dataset.answer = answer;
    b.addEventListener('click', onClick);
    return b;
  }

  // Marks the button of an entry the program will refuse.
  function markHeld(b) {
    b.setAttribute('aria-disabled', 'true');
    b.tabIndex = -1;
    b.classList.add('held');
    b.title = 'Already held: the program will refuse it';
  }

  // The line the question stands on: the end of the output since the last
  // line feed.
  function questionLine(run) {
    const out = run.sinceAnswer;
    return out.slice(out.lastIndexOf('\n') + 1);
  }

  // The keypad of a number question from `min`, typing into `box`.
  function keypad(min, box) {
    const keys = [...DIGITS].concat(min < 0 ? ['-'] : []).map((key) => {
      const b = button(key, null, () => { box.value += key; });
      b.dataset.key = key;
      return b;
    });
    const erase = button('Del', null, () => { box.value = box.value.slice(0, -1); });
    erase.dataset.key = 'Backspace';
    erase.setAttribute('aria-label', 'Delete the last character');
    return keys.concat([erase]);
  }

  // Shows what the run's question offers, or nothing while the program
  // does not wait; `send(text)` sends an answer.
  function showOffers(page, run, send) {
    const el = page.el;
    const question = run.waiting ? run.question : null;
    // A player answering by the buttons keeps to them from one question to
    // the next, though the buttons of the last one are gone.
    const active = document.activeElement;
    if (active && active !== el.answer && el.controls.contains(active)) {
      page.choosing = true;
    } else if (active !== document.body) {
      page.choosing = false;
    }
    const choices = [];
    const entries = [];
    let keys = [];
    const held = (b, entry) => {
      if (parts.isHeld(run.held, entry)) markHeld(b);
      return b;
    };
    if (question !== null && question.kind === 'letters') {
      for (const c of parts.letterChoices(questionLine(run), question.letters)) {
        choices.push(button(c.label, c.letter, () => send(c.letter + '\n')));
      }
    }
    if (question !== null && question.kind === 'line') {
      const name = parts.defaultName(questionLine(run));
      if (name !== null) choices.push(button(name + ' (default name)', '', () => send('\n')));
    }
    if (question !== null) {
      const listed = parts.menuEntries(run.waits);
      const numbers = parts.numberChoices(question, listed);
      if (numbers !== null) {
        for (const n of numbers) {
          const b = held(button(n.label, String(n.number), () => send(n.number + '\n')), n);
          if (n.label !== String(n.number)) b.classList.add('entry');
          choices.push(b);
        }
      } else {
        const menuQuestion = parts.isMenuQuestion(question);
        for (const e of listed) {
          const sent = (menuQuestion ? 'c\n' : '') + e.number + '\n';
          entries.push(held(button(e.label, String(e.number), () => send(sent)), e));
        }
        if (question.kind === 'number') keys = keypad(question.min, el.answer);
      }
    }
    el.choices.replaceChildren(...choices);
    el.menu.replaceChildren(...entries);
    el.keypad.replaceChildren(...keys);
    el.keypad.hidden = keys.length === 0;
    const number = question !== null && question.kind === 'number';
    el.range.hidden = !number;
    el.range.textContent = number ? 'from ' + question.min + ' to ' + question.max : '';
    el.answer.inputMode = number ? 'numeric' : 'text';
    if (question === null) return;
    if (page.choosing) {
      const first = choices.concat(entries, keys).find((b) => b.tabIndex >= 0);
      (first || el.answer).focus({ preventScroll: true });
    }
  }

  exports.showOffers = showOffers;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
