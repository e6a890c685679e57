// fateline: writes a family background and a year-by-year life history for
// a character of the age given on the command line.
#include "console.h"
#include "record.h"
#include "run.h"

fateline::CP Dude;

int main(int argc, char** argv) {
  console_start("fateline");
  run_fateline(&Dude, argc, argv);
  return console_finish();
}
