// The link that brings a character back: the program, its age, the clock
// the run used and every byte of its answers, in the page address's
// fragment (never sent to a server), as
//   #program=synthra&clock=SECONDS&size=BYTES&answers=BASE64URL
// (&age=AGE before the clock for fateline), with the answers last, in
// base64url without padding, and their length in bytes before them, so a
// link cut short is known as such. A link without `size` (as the page
// wrote them once) is read as it stands.
(function (exports) {
  'use strict';

  function toBase64url(bytes) {
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  // The bytes of a base64url text, or {error} saying why it is not one. A
  // "+" of standard base64 comes out of a link's fields as a space.
  function fromBase64url(text) {
    if (/[+/= ]/.test(text) && /^[A-Za-z0-9+/ _-]*=*$/.test(text)) {
      return { error: 'its answers are in standard base64 (with +, / or =), not in base64url' };
    }
    if (!/^[A-Za-z0-9_-]*$/.test(text)) return { error: 'its answers hold characters that are not base64url' };
    if (text.length % 4 === 1) return { error: 'its answers are cut short' };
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
    fields.set('size', String(run.answers.length));
    fields.set('answers', toBase64url(run.answers));
    return base + '#' + fields.toString();
  }

  // The run a fragment names, {program, age, clock, answers}; {error},
  // saying what is wrong, when it names one that cannot be read; null when
  // it names none (it has none of the link's fields).
  function readReplay(fragment) {
    const fields = new URLSearchParams(fragment.replace(/^#/, ''));
    if (!['program', 'clock', 'answers', 'size'].some((f) => fields.has(f))) return null;
    const failed = (error) => ({ error });
    const program = fields.get('program');
    if (program === null) return failed('it names no program');
    if (program !== 'synthra' && program !== 'fateline') {
      return failed('it names the program "' + program + '", and this page holds synthra and fateline');
    }
    if (program === 'fateline' && !fields.has('age')) return failed('it names no age for fateline');
    const clock = fields.get('clock');
    if (clock === null || clock === '') return failed('it has no clock');
    if (!/^-?\d+$/.test(clock)) return failed('its clock "' + clock + '" is not a whole number of seconds');
    if (!fields.has('answers')) return failed('it has no answers');
    const answers = fromBase64url(fields.get('answers'));
    if (!(answers instanceof Uint8Array)) return answers;
    const size = fields.get('size');
    if (size !== null && !/^\d+$/.test(size)) return failed('its size "' + size + '" is not a number of bytes');
    if (size !== null && Number(size) !== answers.length) {
      return failed(answers.length < Number(size)
        ? 'it is cut short: its answers hold ' + answers.length + ' of their ' + size + ' bytes'
        : 'its answers hold ' + answers.length + ' bytes where it names ' + size);
    }
    return { program, age: fields.get('age') || '', clock: Number(clock), answers };
  }

  exports.replayLink = replayLink;
  exports.toBase64url = toBase64url;
  exports.readReplay = readReplay;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
