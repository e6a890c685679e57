// fateline's main in synthra's module of the page: the page runs both
// programs from the one module, so the code they share travels once. It
// is fateline's own run, started as fateline's main starts it, on a record
// of its own; the page calls it in place of main for a fateline run.
#include <emscripten.h>

#include "console.h"
#include "fateline/record.h"
#include "fateline/run.h"

namespace {

// fateline's one record, zero in every field when the module starts.
fateline::CP Dude;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int fateline_main(int argc, char** argv) {
  console_start("fateline");
  run_fateline(&Dude, argc, argv);
  return console_finish();
}
