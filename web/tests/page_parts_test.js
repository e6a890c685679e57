// The page's parts on their own, under Node's test runner:
//   node --test web/tests/page_parts_test.js
// Prompts and listings are the programs' own texts.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');

const part = (name) => require(path.join(__dirname, '..', 'page', name));
const { letterChoices, listedEntries, menuEntries, numberChoices, defaultName, newHeld, learnHeld, isHeld } =
  part('prompt_reading.js');
const { followSteps } = part('run_steps.js');
const { replayLink, readReplay } = part('replay_link.js');
const { downloadName, shownName } = part('download_name.js');
const { clocksFrom, nextClock } = part('run_clock.js');
const { newRun } = part('program_run.js');
const { sendText, sendBytes, readAnswer } = part('answer_path.js');

test('each letter is named by the word of the prompt it begins', () => {
  const cases = [
    ['Enter or Roll stats/totals? (e/r) ', 'er', ['e: Enter', 'r: Roll']],
    ['Stats or Total? (s/t) ', 'st', ['s: Stats', 't: Total']],
    ['Do you want short or long skill names? (s/l) ', 'ls', ['s: short', 'l: long']],
    ['Output long or short skill names? (l/s) ', 'ls', ['l: long', 's: short']],
    ['Is this character a lycanthrope, or full were-wolf? (l/w)', 'lw', ['l: lycanthrope', 'w: were-wolf']],
    ['Choose, Forward, Backward (c/f/b) ', 'fbc', ['c: Choose', 'f: Forward', 'b: Backward']],
    ['Choose, Forward, Backward, Long/Short Skill Names (c/f/b/l/s)', 'fbcls',
     ['c: Choose', 'f: Forward', 'b: Backward', 'l: Long', 's: Short']],
    ['You may stop collecting quirks if you wish.  (y/n)', 'yn', ['y: yes', 'n: no']],
    // A retry stands on the question's line; the question still names them.
    ['Enter or Roll PSY stat?  (e/r) Invalid input -- not one of er  Retry: ', 'er', ['e: Enter', 'r: Roll']],
    // No group that names these letters: the letters alone, as the mask has them.
    ['Retry: ', 'er', ['e', 'r']],
    ['Pick (a/b) ', 'ab', ['a', 'b']],
  ];
  for (const [prompt, letters, labels] of cases) {
    assert.deepStrictEqual(letterChoices(prompt, letters).map((c) => c.label), labels, prompt);
  }
});

test('listed entries are the last numbered run of whole lines', () => {
  const stats = '0 Intelligence       (INT)    5\n1 Reflexes           (REF)    7\n';
  const roles = 'Get Role:\n 0 = Rocker\n 1 = Cult Leader               (Fringe)\n 2 = Stripper\n';
  const question = 'Choose, Forward, Backward (c/f/b) ';
  assert.deepStrictEqual(listedEntries(stats + '\n' + roles + question, 0, 14).map((e) => e.label),
                         ['0 = Rocker', '1 = Cult Leader (Fringe)', '2 = Stripper']);
  // A lone numbered line is no list, nor is the question's own line.
  assert.deepStrictEqual(listedEntries(' 5 remaining character points.  Restarting.\n2 COOL = ', 2, 10), []);
  // Only the entries the number may take.
  assert.deepStrictEqual(listedEntries('0 a\n1 b\n2 c\nPlease choose one of the above (0,1,2) :', 1, 2)
    .map((e) => e.number), [1, 2]);
});

test('a number question after c offers the menu it came from, through retries', () => {
  const menuQuestion = { kind: 'letters', letters: 'fbc' };
  const number = { kind: 'number', min: 0, max: 2 };
  const waits = [
    { text: ' 0 = Rocker\n 1 = Solo\n 2 = Cop\nChoose, Forward, Backward (c/f/b) ', question: menuQuestion },
    { text: 'Role number :  ', question: number },
    { text: 'Number out of range.  Min = 0, Max = 2.  Retry: ', question: { ...number } },
  ];
  assert.deepStrictEqual(menuEntries(waits.slice(0, 1)).map((e) => e.number), [0, 1, 2]);
  assert.deepStrictEqual(menuEntries(waits.slice(0, 2)).map((e) => e.number), [0, 1, 2]);
  assert.deepStrictEqual(menuEntries(waits).map((e) => e.number), [0, 1, 2]);
  // A number question of its own does not reach back past the question
  // before it, though that one's list has numbers it could take.
  const howMany = { text: '2 skill points.  How many for Rifle? ', question: { kind: 'number', min: 1, max: 2 } };
  assert.deepStrictEqual(menuEntries([waits[0], waits[1], howMany]), []);
});

test('steps follow their headings and first questions', () => {
  const steps = followSteps('synthra');
  const state = () => Object.fromEntries(steps.states().map((s) => [s.name, s.state]));
  assert.strictEqual(steps.states().length, 14);
  steps.see('Synthra 3.0 -- A character creation program for the CyberPunk RPG.\nRoll St');
  assert.strictEqual(Object.values(state()).every((s) => s === 'pending'), true);
  steps.see('ats:\nEnter or Roll stats/totals? (e/r) ');
  assert.strictEqual(state().Statistics, 'current');
  // A vampire: the were-wolf question never comes, the psychic note does.
  steps.see('Move Stats:\nGet Role:\nDistribute Skill Points:\nCalculating:\n' +
            'Is this character going to be a vampire? (y/n)');
  steps.see('NOTE: Vampire/Were-Wolf PSY bonuses have been calcuated, if applicable.\n');
  assert.strictEqual(state()['Were-wolf'], 'skipped');
  assert.strictEqual(state().Psychic, 'current');
  steps.see('Pickup Skills:\nVampire Quirks:\nGenerate Fate Line:\n');
  assert.strictEqual(state()['Were-wolf quirks'], 'skipped');
  assert.strictEqual(state().Looks, 'done');
  steps.see('File Output:\n');
  steps.finish();
  assert.deepStrictEqual(Object.values(state()).filter((s) => s !== 'done' && s !== 'skipped'), []);

  const fateline = followSteps('fateline');
  assert.deepStrictEqual(fateline.states().map((s) => s.state), ['current', 'pending']);
  fateline.see('Please enter output file name: ');
  assert.deepStrictEqual(fateline.states().map((s) => s.state), ['done', 'current']);
});

test('a replay link carries the run whole, and a damaged one says what is wrong', () => {
  const answers = Uint8Array.from([0x65, 0x0a, 0xff, 0xfe, 0x3e, 0x3f]);
  const link = replayLink('file:///x/synthra.html?clock=1#old', { program: 'fateline', age: '20', clock: 1767225600, answers });
  assert.strictEqual(link, 'file:///x/synthra.html#program=fateline&age=20&clock=1767225600&size=6&answers=ZQr__j4_');
  const back = readReplay('#' + link.split('#')[1]);
  assert.deepStrictEqual([back.program, back.age, back.clock, [...back.answers]],
                         ['fateline', '20', 1767225600, [...answers]]);
  // A link as the page wrote them before they named their size.
  assert.deepStrictEqual([...readReplay('#program=synthra&clock=-5&answers=ZQo').answers], [0x65, 0x0a]);
  // A fragment that names no run is no link.
  for (const none of ['', '#', '#top', '#age=20']) assert.strictEqual(readReplay(none), null, none);
  const damaged = [
    ['#clock=1&answers=ZQo', 'it names no program'],
    ['#program=other&clock=1&answers=', 'it names the program "other", and this page holds synthra and fateline'],
    ['#program=fateline&clock=1&answers=ZQo', 'it names no age for fateline'],
    ['#program=synthra&answers=ZQo', 'it has no clock'],
    ['#program=synthra&clock=&answers=ZQo', 'it has no clock'],
    ['#program=synthra&clock=1.5&answers=', 'its clock "1.5" is not a whole number of seconds'],
    ['#program=synthra&clock=1&size=2', 'it has no answers'],
    ['#program=synthra&clock=1&answers=Z', 'its answers are cut short'],
    ['#program=synthra&clock=1&answers=ZQr/+j4/', 'its answers are in standard base64 (with +, / or =), not in base64url'],
    ['#program=synthra&clock=1&answers=ZQo=', 'its answers are in standard base64 (with +, / or =), not in base64url'],
    ['#program=synthra&clock=1&answers=ZQ*o', 'its answers hold characters that are not base64url'],
    ['#program=synthra&clock=1&size=6&answers=ZQr__j', 'it is cut short: its answers hold 4 of their 6 bytes'],
    ['#program=synthra&clock=1&size=x&answers=ZQo', 'its size "x" is not a number of bytes'],
  ];
  for (const [fragment, error] of damaged) assert.deepStrictEqual(readReplay(fragment), { error }, fragment);
});

test('a download name is one a browser takes', () => {
  const cases = [
    ['charfile', 'charfile'],
    ['my.sheet', 'my.sheet'],
    ['.hidden', '_hidden'],
    ['a:b*c?d"e<f>g|h~i\\j', 'a_b_c_d_e_f_g_h_i_j'],
    ['tab\there\u0001', 'tab_here_'],
  ];
  for (const [name, offered] of cases) assert.strictEqual(downloadName(name), offered, name);
  const long = downloadName('x'.repeat(250));
  assert.strictEqual(long, 'x'.repeat(200));
  // Cut at a character's end: no half of a two-byte character.
  const accents = downloadName('é'.repeat(150));
  assert.strictEqual(accents, 'é'.repeat(100));
  // A suffix is kept whole, within the same length.
  assert.strictEqual(downloadName('x'.repeat(250), '-foundry.json'), 'x'.repeat(187) + '-foundry.json');
});

test('a number question after a yes-or-no question offers the list printed with it', () => {
  const yn = { kind: 'letters', letters: 'ny' };
  const stat = { kind: 'number', min: 0, max: 8 };
  const list = '0 Intelligence       (INT)    7\n1 Reflexes           (REF)    6\n';
  const waits = [
    { text: list + '\nDo you want to switch any others? (y/n) ', question: yn },
    { text: "Enter the two statistics' numbers you wish to switch\nFirst statistic  => ", question: stat },
    { text: 'Second statistic => ', question: { ...stat } },
  ];
  assert.deepStrictEqual(menuEntries(waits.slice(0, 2)).map((e) => e.label),
                         ['0 Intelligence (INT) 7', '1 Reflexes (REF) 6']);
  assert.deepStrictEqual(menuEntries(waits).map((e) => e.number), [0, 1]);
});

test('a short range gets a button per number, labelled by its entry; a wide one none', () => {
  const entries = [{ number: 1, label: '1 Reflexes (REF) 6' }];
  assert.deepStrictEqual(numberChoices({ kind: 'number', min: 0, max: 2 }, entries).map((c) => c.label),
                         ['0', '1 Reflexes (REF) 6', '2']);
  assert.strictEqual(numberChoices({ kind: 'number', min: 1, max: 12 }, []).length, 12);
  assert.strictEqual(numberChoices({ kind: 'number', min: 16, max: 28 }, []), null);
  assert.strictEqual(numberChoices({ kind: 'letters', letters: 'yn' }, []), null);
  assert.strictEqual(defaultName('File Output:\nPlease enter file name: '), 'charfile');
  assert.strictEqual(defaultName('Cannot create file x: Is a directory\nPlease enter output file name: '), 'lifefile');
  assert.strictEqual(defaultName('Please enter an age for this charcter (16 <= age <= 28) :'), null);
});

test('skills shown held: the career list, a skill bought, a skill refused', () => {
  const held = newHeld();
  learnHeld(held, 'Do you want short or long skill names? (s/l) ', 's\n',
            '(SPEC) Combat Sense                \n(INT)  Awareness/Notice            \n\n40 skill points');
  learnHeld(held, 'Skill number :  ', '19\n', '13 skill points.  How many for (INT)  Accounting                  ? ');
  learnHeld(held, 'Skill number :  ', '40\n', 'You already have that skill.\n');
  // A role is no skill, whatever its number.
  learnHeld(held, 'Role number :  ', '4\n', 'Distribute Skill Points:\n');
  const entry = (number, name) => ({ number, label: number + ' ' + name });
  assert.deepStrictEqual(
    [entry(19, '(INT) Accounting'), entry(23, '(INT) Awareness/Notice'), entry(40, '(REF) Handgun'),
     entry(21, '(INT) Appraise')].map((e) => isHeld(held, e)), [true, true, true, false]);
  assert.strictEqual(isHeld(held, { number: 4, label: ' 4 = Solo' }), false);
  assert.strictEqual(isHeld(held, { number: 19, label: '19 Vampire quirk 3' }), false);
});

test('a file name shows as it is, or escaped where it is not UTF-8', () => {
  const bytes = (...b) => Uint8Array.from(b);
  const cases = [
    [new TextEncoder().encode('my sheet é'), 'my sheet é'],
    [bytes(0x63, 0x61, 0x66, 0xe9), 'caf\\xe9'],
    [bytes(0xff, 0x5c, 0xfe), '\\xff\\\\\\xfe'],
    [bytes(0xc3, 0xa9, 0x09, 0xe9), 'é\\t\\xe9'],
    [bytes(0xed, 0xa0, 0x80), '\\xed\\xa0\\x80'],
  ];
  for (const [name, shown] of cases) assert.strictEqual(shownName(name), shown, shown);
});

test('each run a second after the one before, from the clock asked for', () => {
  const asked = clocksFrom('1767225600');
  assert.deepStrictEqual([nextClock(asked, 0), nextClock(asked, 0), nextClock(asked, 9e12)],
                         [1767225600, 1767225601, 1767225602]);
  const none = clocksFrom('1.5');
  assert.deepStrictEqual([nextClock(none, 5000), nextClock(none, 5000), nextClock(none, 9000)], [5, 6, 9]);
});

test('answers reach the program a line a read, echoed where taken, then the end', async () => {
  const heard = [];
  const on = { wait: () => heard.push('wait'), answered: () => heard.push('answered'),
               echo: (run, text) => heard.push('echo ' + JSON.stringify(text)) };
  const run = newRun('synthra', '', 1, on);
  const read = (size) => readAnswer(run, size).then((b) => new TextDecoder().decode(b));
  sendText(run, 'e\ns');
  assert.strictEqual(await read(100), 'e\n');
  assert.strictEqual(await read(100), 's');
  const waiting = read(100);
  assert.strictEqual(run.waiting, true);
  sendBytes(run, Uint8Array.from([0x36, 0x0a, 0x37]), true);
  assert.strictEqual(await waiting, '6\n');
  assert.strictEqual(await read(1), '7');
  assert.strictEqual(await read(100), '');
  assert.strictEqual(sendText(run, 'late\n'), false);
  assert.deepStrictEqual(heard, ['echo "e\\n"', 'echo "s"', 'wait', 'echo "6\\n"', 'answered', 'echo "7"']);
  assert.strictEqual(new TextDecoder().decode(run.sent.bytes()), 'e\ns6\n7');
});
