// The printable page's content copied into this page for the browser's own
// Print, which would print the page's frame only as far as the frame shows:
// the printable page's body goes in a shadow root, where its styles apply
// to it alone, with "body" read as that root's host; its @page rules join
// this page's print styles, since a shadow root's would be passed over.
(function (exports) {
  'use strict';

  const pageRule = /@page\s*\{[^}]*\}/g;

  // Puts the content of the HTML document `html` into `host`'s shadow root
  // and its @page rules into the style element `pages`.
  function copyForPrint(html, host, pages) {
    const doc = new DOMParser().parseFromString(html, 'text/html');
    doc.querySelectorAll('script').forEach((s) => s.remove());
    const style = [...doc.querySelectorAll('style')].map((s) => s.textContent).join('\n');
    const sheetStyle = document.createElement('style');
    sheetStyle.textContent = style.replace(pageRule, '')
      .replace(/(^|[\s,{}])body(?=[\s,{.:#[>])/g, '$1:host');
    const root = host.shadowRoot || host.attachShadow({ mode: 'open' });
    root.replaceChildren(sheetStyle, ...[...doc.body.childNodes].map((n) => document.importNode(n, true)));
    pages.textContent = (style.match(pageRule) || []).join('\n');
  }

  exports.copyForPrint = copyForPrint;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
