// Appended to each program's module (--post-js): Module.runMain(args) runs
// main with those arguments. Where main suspends to wait for input, the
// runtime's own callMain would lose the value main finally returns, so this
// waits for main to finish and ends the run with that status, as a console
// program's return from main does (Module.onExit then gets the status).
Module['runMain'] = function (args) {
  var argc = args.length + 1;
  var argv = stackAlloc((argc + 1) * 4);
  HEAP32[argv >> 2] = allocateUTF8OnStack(thisProgram);
  for (var i = 1; i < argc; i++) {
    HEAP32[(argv >> 2) + i] = allocateUTF8OnStack(String(args[i - 1]));
  }
  HEAP32[(argv >> 2) + argc] = 0;
  try {
    var status = Module['_main'](argc, argv);
    if (!Asyncify.currData) {
      exit(status);
      return;
    }
    Asyncify.whenDone().then(function (finalStatus) { exit(finalStatus); })
      .catch(handleException);
  } catch (e) {
    handleException(e);
  }
};
