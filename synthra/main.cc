// synthra: walks one player through the creation of one character and
// writes its character sheet.
#include "console.h"
#include "record.h"
#include "run.h"

synthra::CP Dude;

// Command-line arguments are ignored.
int main() {
  console_start("synthra");
  run_synthra(&Dude);
  return console_finish();
}
