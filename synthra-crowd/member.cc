#include "member.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "console.h"
#include "dice.h"
#include "prompt.h"
#include "fateline/record.h"
#include "fateline/run.h"
#include "synthra/record.h"
#include "synthra/run.h"

namespace {

// A member's run starts from exactly the state a console run starts from:
// each program's one record, zero in every field.
synthra::CP synthra_record;
fateline::CP fateline_record;

// The member under way, its player, and what its program printed.
struct Playing {
  Player* player = nullptr;
  Member* member = nullptr;
  Question asked;
  const std::vector<std::string>* given = nullptr;  // lines typed first
  std::size_t given_used = 0;
  std::string since_answer;  // the dialogue since the last answer
  std::string whole;         // the whole dialogue
  int names_asked = 0;       // file-name questions asked
};
Playing playing;

// No run of a player should come near this many answers; one that does
// has met a dialogue it cannot finish.
constexpr int kMostAnswers = 20000;

// The member's standard output: kept for the player to read.
ssize_t keep_output(void*, const char* text, size_t size) {
  playing.since_answer.append(text, size);
  playing.whole.append(text, size);
  return static_cast<ssize_t>(size);
}

void note_question(const Question& question) { playing.asked = question; }

// The last line of the dialogue that names a sheet that could not be made.
std::string creation_failure(const std::string& dialogue) {
  static constexpr std::string_view kRefusal = "Cannot create file ";
  const std::size_t at = dialogue.rfind(kRefusal);
  if (at == std::string::npos) return "the sheet could not be created";
  const std::size_t from = at + kRefusal.size();
  return "cannot create " + dialogue.substr(from, dialogue.find('\n', from) - from);
}

// Gives the program the player's next line.
long give_answer(unsigned char* buffer, std::size_t size) {
  Player& player = *playing.player;
  if (playing.asked.kind == Question::Kind::line && ++playing.names_asked > 1) {
    // The program asks for the file name again only when the sheet could
    // not be created under it: a folder that refuses files, a full disk.
    fail_run(creation_failure(playing.since_answer).c_str());
  }
  if (player.answers() >= kMostAnswers) {
    const std::string message =
        "the automatic player could not finish " + playing.member->name;
    fail_run(message.c_str());
  }
  std::string line;
  if (playing.given_used < playing.given->size()) {
    line = (*playing.given)[playing.given_used++];
    player.heard(playing.asked, playing.since_answer, line);
    line += "\n";
  } else {
    line = player.answer(playing.asked, playing.since_answer) + "\n";
  }
  playing.since_answer.clear();
  if (line.size() > size) line.resize(size);
  playing.member->answers += line;
  std::memcpy(buffer, line.data(), line.size());
  return static_cast<long>(line.size());
}

long long member_clock() { return playing.member->clock; }

}  // namespace

void play_member(CrowdProgram program, const PlayerBrief& brief, Member& member,
                 const std::vector<std::string>& given) {
  PlayerBrief own = brief;
  own.file_name = member.file;
  Player player(own, static_cast<uint64_t>(member.clock));
  member.answers.clear();
  playing = Playing{};
  playing.player = &player;
  playing.member = &member;
  playing.given = &given;

  cookie_io_functions_t keeping{nullptr, keep_output, nullptr, nullptr};
  std::FILE* output = fopencookie(nullptr, "w", keeping);
  if (output == nullptr) fail_run("cannot keep a member's dialogue");
  std::setvbuf(output, nullptr, _IOFBF, 1 << 16);
  std::FILE* console = stdout;
  std::fflush(console);
  stdout = output;

  reset_input();
  use_answers({note_question, give_answer});
  use_clock(member_clock);
  if (program == CrowdProgram::synthra) {
    synthra_record = synthra::CP{};
    run_synthra(&synthra_record);
    member.age = synthra_record.age;
    member.role = synthra_record.role;
  } else {
    fateline_record = fateline::CP{};
    member.age = player.command_line_age();
    const std::string age = std::to_string(member.age);
    const char* const argv[] = {"fateline", age.c_str(), nullptr};
    run_fateline(&fateline_record, 2, argv);
    member.role = -1;
  }
  use_clock(nullptr);
  use_answers({nullptr, nullptr});

  std::fflush(output);
  stdout = console;
  std::fclose(output);
}

const std::string& last_dialogue() { return playing.whole; }
