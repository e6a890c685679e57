// The answers a waiting question offers on screen: a button per letter,
// named after the prompt's words, a button per listed entry a number may
// choose, and the range of a number. Each button sends its answer by the
// one answer path.
(function (exports) {
  'use strict';

  const parts = typeof module === 'object' ? {} : window.synthraPage;

  function button(label, answer, onClick) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = label;
    b.dataset.answer = answer;
    b.addEventListener('click', onClick);
    return b;
  }

  // The line the question stands on: the end of the output since the last
  // line feed.
  function questionLine(run) {
    const out = run.sinceAnswer;
    return out.slice(out.lastIndexOf('\n') + 1);
  }

  // Shows what the run's question offers, or nothing while the program
  // does not wait; `send(text)` sends an answer.
  function showOffers(page, run, send) {
    const el = page.el;
    const question = run.waiting ? run.question : null;
    // A player answering by the buttons keeps to them from one question to
    // the next, though the buttons of the last one are gone.
    if (el.choices.contains(document.activeElement) || el.menu.contains(document.activeElement)) {
      page.choosing = true;
    } else if (document.activeElement !== document.body) {
      page.choosing = false;
    }
    const letters = [];
    const entries = [];
    if (question !== null && question.kind === 'letters') {
      for (const c of parts.letterChoices(questionLine(run), question.letters)) {
        letters.push(button(c.label, c.letter, () => send(c.letter + '\n')));
      }
    }
    if (question !== null) {
      const menuQuestion = parts.isMenuQuestion(question);
      for (const e of parts.menuEntries(run.waits)) {
        const sent = (menuQuestion ? 'c\n' : '') + e.number + '\n';
        entries.push(button(e.label, String(e.number), () => send(sent)));
      }
    }
    el.choices.replaceChildren(...letters);
    el.menu.replaceChildren(...entries);
    const number = question !== null && question.kind === 'number';
    el.range.hidden = !number;
    el.range.textContent = number ? 'from ' + question.min + ' to ' + question.max : '';
    el.answer.inputMode = number ? 'numeric' : 'text';
    if (question === null) return;
    if (page.choosing) {
      (letters[0] || entries[0] || el.answer).focus({ preventScroll: true });
    }
    // The answer stays in view, however long the question.
    requestAnimationFrame(() => parts.keepInView(el.answer));
  }

  exports.showOffers = showOffers;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
