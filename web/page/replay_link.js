// The link that brings a character back: the program, its age, the clock
// the run used and every byte of its answers, in the page address's
// fragment (never sent to a server), as
//   #program=synthra&clock=SECONDS&answers=BASE64URL   (&age=AGE for fateline)
// with the answers in base64url, without padding.
(function (exports) {
  'use strict';

  function toBase64url(bytes) {
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  // The bytes of a base64url text; null when it is not one.
  function fromBase64url(text) {
    if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) return null;
    const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
    return Uint8Array.from(binary, (c) => c.charCodeAt(0));
  }

  // The link to `address` (its query and fragment dropped) that replays
  // {program, age, clock, answers (bytes)}.
  function replayLink(address, run) {
    const base = address.split('#')[0].split('?')[0];
    const fields = new URLSearchParams();
    fields.set('program', run.program);
    if (run.program === 'fateline') fields.set('age', run.age);
    fields.set('clock', String(run.clock));
    fields.set('answers', toBase64url(run.answers));
    return base + '#' + fields.toString();
  }

  // The run a fragment names ({program, age, clock, answers}), or null
  // when it names none or names it wrongly.
  function readReplay(fragment) {
    const fields = new URLSearchParams(fragment.replace(/^#/, ''));
    const program = fields.get('program');
    const clock = fields.get('clock');
    const answers = fromBase64url(fields.get('answers') || '');
    if ((program !== 'synthra' && program !== 'fateline') || clock === null ||
        !/^-?\d+$/.test(clock) || answers === null) {
      return null;
    }
    return { program, age: fields.get('age') || '', clock: Number(clock), answers };
  }

  exports.replayLink = replayLink;
  exports.readReplay = readReplay;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
