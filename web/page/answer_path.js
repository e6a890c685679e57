// The one way answers reach a program: typed lines, buttons, a paste, a
// loaded file, a replay link or any other source of answers sends bytes
// with sendBytes, and the program takes them a line at a time as it reads,
// as it would from a console. Everything is kept in the run: the bytes
// sent and not read yet, the read the program waits in, the question it
// waits at and what it printed since its last answer.
(function (exports) {
  'use strict';

  // The questions a run remembers, with the output shown before each.
  const KEPT_WAITS = 8;

  const encoder = new TextEncoder();

  // Sends `bytes` to the run's program as answers; with `end`, its input
  // ends after them. False when the run takes no more answers.
  function sendBytes(run, bytes, end) {
    if (!run || run.over || run.inputEnded) return false;
    if (bytes.length > 0) {
      run.queue.push(bytes);
      run.sent.append(bytes);
    }
    if (end) run.inputEnded = true;
    wake(run);
    return true;
  }

  // sendBytes for a text, sent as UTF-8.
  function sendText(run, text, end) {
    return sendBytes(run, encoder.encode(text), end);
  }

  // The program's read of at most `size` bytes: a promise of the next bytes
  // sent, at most one line of them (an empty array once the input has
  // ended). Where none are there, the program waits at its question.
  function readAnswer(run, size) {
    if (run.queue.length === 0 && !run.inputEnded) {
      run.waits.push({ text: run.sinceAnswer, question: run.question });
      if (run.waits.length > KEPT_WAITS) run.waits.shift();
      run.waiting = true;
      run.on.wait(run);
    }
    return new Promise((resolve) => {
      run.reader = { resolve, size };
      wake(run);
    });
  }

  // Hands the waiting read its bytes once there are some, or the end.
  function wake(run) {
    const reader = run.reader;
    if (!reader || (run.queue.length === 0 && !run.inputEnded)) return;
    run.reader = null;
    const waited = run.waiting;
    run.waiting = false;
    const part = take(run, reader.size);
    run.sinceAnswer = '';
    if (waited) run.on.answered(run);
    reader.resolve(part);
  }

  // At most `size` bytes and at most one line from the answers not read
  // yet, each echoed as the program takes it, so answers sent many at once
  // stand in the dialogue where they were read. The run keeps the answer
  // with the output its question showed, as run.lastAnswer {asked, line}.
  function take(run, size) {
    if (run.queue.length === 0) return new Uint8Array(0);
    const head = run.queue[0];
    const newline = head.indexOf(10);
    const length = Math.min(size, newline === -1 ? head.length : newline + 1);
    const part = head.subarray(0, length);
    if (length === head.length) run.queue.shift();
    else run.queue[0] = head.subarray(length);
    const line = run.echo.decode(part, { stream: true });
    run.lastAnswer = { asked: run.sinceAnswer, line };
    // Every answer with the question it answered and what came before it,
    // for a player who takes the run over.
    run.exchanges.push({ question: run.question, dialogue: run.sinceAnswer, line });
    run.on.echo(run, line);
    return part;
  }

  exports.sendBytes = sendBytes;
  exports.sendText = sendText;
  exports.readAnswer = readAnswer;
})(typeof module === 'object' ? module.exports : (window.synthraPage = window.synthraPage || {}));
