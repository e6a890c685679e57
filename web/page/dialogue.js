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

  // Keeps `element` on screen.
  function keepInView(element) {
    const box = element.getBoundingClientRect();
    const height = window.visualViewport ? window.visualViewport.height : window.innerHeight;
    if (box.top < 0 || box.bottom > height) element.scrollIntoView({ block: 'nearest' });
  }

  exports.show = show;
  exports.keepInView = keepInView;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
