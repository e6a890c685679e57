// The dialogue on screen: the program's output and the answers it took, in
// the terminal area, kept scrolled to its end.
(function (exports) {
  'use strict';

  // Appends text to the page's terminal, in a span of `kind` ('echo',
  // 'err') unless plain.
  function show(page, text, kind) {
    if (text === '') return;
    const terminal = page.el.terminal;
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
    if (!page.scrollPending) {
      page.scrollPending = true;
      requestAnimationFrame(() => {
        page.scrollPending = false;
        terminal.scrollTop = terminal.scrollHeight;
      });
    }
  }

  // Keeps the end of the dialogue, where the question stands, on screen
  // above the answer area, which stays at the bottom of the window: the
  // dialogue is scrolled to its end, and the page so far that the answer
  // area covers none of it.
  function keepQuestionInView(page) {
    const { terminal, controls } = page.el;
    terminal.scrollTop = terminal.scrollHeight;
    if (controls.hidden) return;
    const end = terminal.getBoundingClientRect().bottom;
    const answersTop = controls.getBoundingClientRect().top;
    const line = parseFloat(getComputedStyle(terminal).lineHeight) || 20;
    if (end > answersTop || end < 2 * line) window.scrollBy(0, end - answersTop);
  }

  exports.show = show;
  exports.keepQuestionInView = keepQuestionInView;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
