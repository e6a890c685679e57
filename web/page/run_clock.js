// The clock of each run, which seeds its dice: the one asked for first
// (by a replay link, ?clock=SECONDS or window.synthraClock), then a second
// later for each run after it; else the current second, and always at
// least a second after the run before, so two runs never share a seed.
// Clocks are in seconds since 1970-01-01 UTC.
(function (exports) {
  'use strict';

  // The clocks of a page whose first run asks for `asked` (a whole number
  // of seconds as a number or a text; anything else asks for none).
  function clocksFrom(asked) {
    const frozen = asked !== undefined && asked !== null && /^-?\d+$/.test(String(asked)) ? Number(asked) : null;
    return { frozen, last: null };
  }

  // The clock of the next run, `now` being the current time in ms.
  function nextClock(clocks, now) {
    let clock = clocks.frozen !== null && clocks.last === null ? clocks.frozen : Math.floor(now / 1000);
    if (clocks.last !== null && (clocks.frozen !== null || clock <= clocks.last)) clock = clocks.last + 1;
    clocks.last = clock;
    return clock;
  }

  exports.clocksFrom = clocksFrom;
  exports.nextClock = nextClock;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
