/*
 * Checks how a single quirk changes a character, and how the vampire and were-wolf dialogues
 * collect quirks until the player stops or the list is full. apply_quirk asks for a statistic or
 * skill on entries 0 to 3 and reports whether the change went through; a dialogue records and
 * counts the quirk only if it did. Each pass shows a menu with the running count and cost, and the
 * stop question appears once the count reaches the minimum and the cost is zero. The expected
 * transcripts are rebuilt from the quirk tables and compared with the output, followed by the
 * recorded texts and changed values.
 */
#include "quirks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "character.h"
#include "skill_tables.h"
#include "stdin_fixture.h"
#include "vampire.h"
#include "werewolf.h"
#include "text.h"

namespace {

// A character with statistics 2 to 10 and ten career skills at level 4,
// then a psychic skill, as the quirk dialogues find one.
synthra::CP quirky() {
  synthra::CP punk{};
  // The remainder wraps at the tenth statistic, so PSY is 2 again like INT. The lines in
  // kQuirkyList are written out from these values and must change with them.
  for (int i = 0; i < 10; ++i) punk.stat[i] = static_cast<int16_t>(2 + i % 9);
  punk.skills = 11;
  for (int i = 0; i < 10; ++i) {
    punk.SK[i] = SKILL{static_cast<int16_t>(20 + i), 4, 0};
  }
  // The last field marks the skill as psychic. It sits at index 10, so typing 10 at a skill prompt
  // picks it.
  punk.SK[10] = SKILL{157, 3, 1};
  return punk;
}

// The statistics list a quirk dialogue prints for quirky(): the number,
// the name in its 25 columns, a space and the value in three columns.
const char* const kQuirkyList[10] = {
    "0 Intelligence       (INT)    2\n", "1 Reflexes           (REF)    3\n",
    "2 Cool               (CL)     4\n", "3 Technical Ability  (TECH)   5\n",
    "4 Luck               (LK)     6\n", "5 Attractiveness     (ATT)    7\n",
    "6 Movement Allowance (MA)     8\n", "7 Empathy            (EMP)    9\n",
    "8 Body Type          (BOD)   10\n", "9 Psyche             (PSY)    2\n"};

// That list with the INT line and the PSY line given.
std::string stat_list(const char* int_line = kQuirkyList[0],
                      const char* psy_line = kQuirkyList[9]) {
  // The eight lines between INT and PSY are fixed, so this fits a character whose other statistics
  // are still as quirky() set them.
  std::string list = int_line;
  for (int i = 1; i < 9; ++i) list += kQuirkyList[i];
  return list + psy_line;
}

}  // namespace

using ApplyQuirkTest = StdinTest;

// The bounds are tested by equality, so a value already beyond one keeps moving: 11 rises to 12
// and 0 falls to -1, while 10 and 1 stay.
TEST_F(ApplyQuirkTest, StatisticEntriesStopAtExactlyTenAndExactlyOne) {
  struct Case {
    int entry, value, after;
    const char* listed;  // the PSY line of the list
  } cases[] = {
      // exactly 10 is not raised
      {0, 9, 10, "9 Psyche             (PSY)    9\n"},
      {0, 10, 10, "9 Psyche             (PSY)   10\n"},
      // above 10 (an age class's gift) still is
      {0, 11, 12, "9 Psyche             (PSY)   11\n"},
      // exactly 1 is not lowered
      {1, 2, 1, "9 Psyche             (PSY)    2\n"},
      {1, 1, 1, "9 Psyche             (PSY)    1\n"},
      // below 1 still is
      {1, 0, -1, "9 Psyche             (PSY)    0\n"},
  };
  for (const Case& c : cases) {
    synthra::CP punk = quirky();
    punk.stat[PSY] = static_cast<int16_t>(c.value);
    const std::string list = stat_list(kQuirkyList[0], c.listed);
    feed("9\n");
    capture();
    // The result is true when the value moved and false when the bound held it, which is how a
    // dialogue learns of a refusal.
    EXPECT_EQ(apply_quirk(&punk, c.entry, SkillLines::kColumns),
              c.after != c.value)
        << c.entry << " on " << c.value;
    EXPECT_EQ(printed(),
              list + (c.entry == 0 ? "Which stat to increase by 1 : "
                                   : "Which stat to decrease by 1 : "));
    EXPECT_EQ(punk.stat[PSY], c.after);
  }
}

// Raising a skill stops at 10 or more, unlike a statistic: 11 stays 11 here but becomes 12 there.
TEST_F(ApplyQuirkTest, SkillEntriesStopAtTheirBoundsAndNeverMovePsychicSkills) {
  struct Case {
    int entry, level, psy, after;
  } cases[] = {
      {2, 9, 0, 10}, {2, 10, 0, 10}, {2, 11, 0, 11},  // 10 or more stays
      {3, 2, 0, 1},  {3, 1, 0, 1},                    // exactly 1 stays
      {2, 3, 1, 3},  {3, 3, 1, 3},                    // psychic: never
  };
  for (const Case& c : cases) {
    synthra::CP punk = quirky();
    // Skill 157 does move when its psy field is 0, so the flag decides the refusal and not the
    // skill's name.
    punk.SK[10] =
        SKILL{157, static_cast<int16_t>(c.level), static_cast<int16_t>(c.psy)};
    feed("10\n");
    capture();
    EXPECT_EQ(apply_quirk(&punk, c.entry, SkillLines::kPlain), c.after != c.level)
        << c.entry << " on " << c.level << " psy " << c.psy;
    const std::string out = printed();
    EXPECT_EQ(punk.SK[10].level, c.after);
    const std::string prompt = c.entry == 2 ? "Which skill to increase by 1 : "
                                            : "Which skill to decrease by 1 : ";
    ASSERT_GE(out.size(), prompt.size());
    // Just the end of the output is compared, since the level in the list before it differs from
    // case to case.
    EXPECT_EQ(out.substr(out.size() - prompt.size()), prompt);
  }
}

TEST_F(ApplyQuirkTest, SkillListsUseEachDialoguesLineFormat) {
  synthra::CP punk = quirky();
  // A two-digit level tells the formats apart: kColumns pads the level to three places after the
  // space, kPlain prints it as it is.
  punk.SK[3].level = 10;
  struct Case {
    SkillLines line;
    std::string third, fourth;
  } cases[] = {
      {SkillLines::kColumns, std::string("2 ") + short_skills[22] + "   4\n",
       std::string("3 ") + short_skills[23] + "  10\n"},
      {SkillLines::kPlain, std::string("2 ") + short_skills[22] + " 4\n",
       std::string("3 ") + short_skills[23] + " 10\n"},
  };
  for (const Case& c : cases) {
    // Skill 0 rises on each run, from 4 to 5 and then to 6, so the check uses the lines of skills
    // 2 and 3, which stay the same.
    feed("0\n");
    capture();
    apply_quirk(&punk, 2, c.line);
    const std::string out = printed();
    EXPECT_NE(out.find(c.third + c.fourth), std::string::npos) << out;
    // Searching backwards from position 0 can match just at the start, so this asks whether the
    // list opens the output.
    EXPECT_EQ(out.rfind(std::string("0 ") + short_skills[20], 0), 0u);
  }
}

TEST_F(ApplyQuirkTest, OtherEntriesAskNothingAndChangeNothing) {
  synthra::CP punk = quirky();
  synthra::CP before;
  std::memcpy(&before, &punk, sizeof punk);
  feed("");
  capture();
  // The result must be true even though nothing changes: false would count as a refusal and the
  // quirk would go unrecorded. The range reaches 22, the last entry of the vampire table.
  for (int entry = 4; entry <= 22; ++entry) {
    EXPECT_TRUE(apply_quirk(&punk, entry, SkillLines::kColumns));
  }
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(std::memcmp(&punk, &before, sizeof punk), 0);
}

namespace {

std::string tally_line(int count, int total) {
  return "Number of quirks = " + std::to_string(count) +
         ", Total cost = " + std::to_string(total) + ".\n";
}

// One pass of the vampire dialogue up to its c/f/b question.
std::string vampire_pass(int page, int count, int total) {
  // A page is 15 entries. The second starts at 8 and not 15, because 8 + 15 = 23 ends exactly at
  // the last entry, 22.
  std::string s;
  for (int i = page; i < page + 15; ++i)
    s += formatted("%2d = %s\n", i, vquirks[i]);
  return s + "At least 3 quirks, total cost must be zero.\n " +
         tally_line(count, total) + "Choose, Forward, Backward (c/f/b) ";
}

// One pass of the were-wolf dialogue up to where it reads the number.
std::string wolf_pass(int count, int total) {
  // The ten entries fit on one page, so there is no paging question and the answers fed to this
  // dialogue begin with the quirk number.
  std::string s;
  for (int i = 0; i < 10; ++i) s += formatted("%2d = %s\n", i, wquirks[i]);
  return s + "At least 2 quirks.  Total cost must be zero.\n" +
         tally_line(count, total);
}

// Printed after each recorded quirk, in the order of choice and with repeats kept.
std::string chosen(const char* const* table, const std::vector<int>& entries) {
  std::string s;
  for (int entry : entries) s += std::string(table[entry]) + "\n";
  return s;
}

const std::string kNumber = "Quirk number :  ";
const std::string kRaise = "Which stat to increase by 1 : ";
const std::string kStop = "You may stop collecting quirks if you wish.  (y/n)";
const std::string kFull =
    "Your quirk list is full: no further quirk can be recorded.\n";
// These two texts are stored behind the chosen quirks when the were-wolf dialogue ends. They take
// up two places in QU but do not appear in the printed list of choices.
const char* const kWolfNotes[2] = {
    "+2 Awareness bonus when dealing with smell or hearing.",
    "Silver weapons cause 5 times normal damage."};

std::string repeat(const std::string& text, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += text;
  return s;
}

void expect_quirks(const synthra::CP& punk,
                   const std::vector<const char*>& texts) {
  // A wrong count leaves this helper at once, before the loop could read entries that were never
  // filled; the calling test itself goes on.
  ASSERT_EQ(punk.quirks, static_cast<int>(texts.size()));
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_STREQ(punk.QU[i], texts[i]) << i;
  }
}

synthra::CP vampire() {
  synthra::CP punk = quirky();
  punk.vamp = 1;
  return punk;
}

synthra::CP were_wolf() {
  synthra::CP punk = quirky();
  punk.wolf = kFullWereWolf;
  return punk;
}

}  // namespace

using VampQuirksTest = StdinTest;
using WolfQuirksTest = StdinTest;

TEST_F(VampQuirksTest, ThreeBalancedQuirksBringTheStopQuestion) {
  synthra::CP punk = vampire();
  const std::string stats = stat_list();
  // Entry 0 asks for a statistic, hence its second 0 for INT; entries 9 and 12 ask nothing more.
  // The costs run 3, then 3 - 2 = 1, then 1 - 1 = 0, which brings the question at the third quirk.
  feed("c\n0\n0\nc\n9\nc\n12\ny\n");
  capture();
  vamp_quirks(&punk);
  EXPECT_EQ(printed(), "Vampire Quirks:\n" + vampire_pass(0, 0, 0) + kNumber +
                           stats + kRaise + chosen(vquirks, {0}) +
                           vampire_pass(0, 1, 3) + kNumber +
                           chosen(vquirks, {0, 9}) + vampire_pass(0, 2, 1) +
                           kNumber + chosen(vquirks, {0, 9, 12}) + kStop);
  expect_quirks(punk, {vquirks[0], vquirks[9], vquirks[12]});
  EXPECT_EQ(punk.stat[INT], 3);
}

TEST_F(VampQuirksTest, PagingShowsTwoClampedPagesAndNoChosenList) {
  synthra::CP punk = vampire();
  // The second f stays on the page at 8 and the second b on the page at 0; the tally remains 0
  // throughout, as paging records nothing.
  feed("f\nf\nb\nb\nc\n18\nc\n12\nc\n12\ny\n");
  capture();
  vamp_quirks(&punk);
  // 18 is taken from the first page: a number is accepted on any page.
  EXPECT_EQ(printed(), "Vampire Quirks:\n" + vampire_pass(0, 0, 0) +
                           vampire_pass(8, 0, 0) + vampire_pass(8, 0, 0) +
                           vampire_pass(0, 0, 0) + vampire_pass(0, 0, 0) +
                           kNumber + chosen(vquirks, {18}) +
                           vampire_pass(0, 1, 2) + kNumber +
                           chosen(vquirks, {18, 12}) + vampire_pass(0, 2, 1) +
                           kNumber + chosen(vquirks, {18, 12, 12}) + kStop);
  expect_quirks(punk, {vquirks[18], vquirks[12], vquirks[12]});
}

TEST_F(VampQuirksTest, TheStopQuestionWaitsForAZeroTotal) {
  synthra::CP punk = vampire();
  // 18, 18, 12 and 4 make four quirks costing -1; 0 and 9 then balance.
  feed("c\n18\nc\n18\nc\n12\nc\n4\nc\n0\n4\nc\n9\nn\nc\n12\nc\n18\nc\n12\ny\n");
  capture();
  vamp_quirks(&punk);
  const std::string out = printed();
  EXPECT_NE(out.find(tally_line(4, -1)), std::string::npos);
  EXPECT_EQ(occurrences(out, kStop), 2);  // after the sixth and the ninth
  EXPECT_NE(out.find(chosen(vquirks, {18, 18, 12, 4, 0, 9}) + kStop),
            std::string::npos);
  EXPECT_NE(
      out.find(chosen(vquirks, {18, 18, 12, 4, 0, 9, 12, 18, 12}) + kStop),
      std::string::npos);
  expect_quirks(punk,
                {vquirks[18], vquirks[18], vquirks[12], vquirks[4], vquirks[0],
                 vquirks[9], vquirks[12], vquirks[18], vquirks[12]});
  EXPECT_EQ(punk.stat[LK], 7);
}

TEST_F(VampQuirksTest, ARefusedChangeIsNotRecordedAndSaysNothing) {
  synthra::CP punk = vampire();
  // INT stands exactly at the upper bound, so the attempt to raise it is refused.
  punk.stat[INT] = 10;
  const std::string stats = stat_list("0 Intelligence       (INT)   10\n");
  feed("c\n0\n0\nc\n18\nc\n12\nc\n12\ny\n");
  capture();
  vamp_quirks(&punk);
  const std::string out = printed();
  // Entry 18 is not on the first page, so the first match of its text is the chosen list and not a
  // menu line. Everything before it shows that the refusal led straight to a new pass with the
  // tally still at 0.
  EXPECT_EQ(out.substr(0, out.find(chosen(vquirks, {18}))),
            "Vampire Quirks:\n" + vampire_pass(0, 0, 0) + kNumber + stats +
                kRaise + vampire_pass(0, 0, 0) + kNumber);
  expect_quirks(punk, {vquirks[18], vquirks[12], vquirks[12]});
  EXPECT_EQ(punk.stat[INT], 10);
}

TEST_F(VampQuirksTest, TheTwentyFifthQuirkEndsTheDialogueWithoutTheQuestion) {
  synthra::CP punk = vampire();
  // Eleven balanced pairs (asked to stop from the second pair on), then
  // 18, 12 and 12: the list is full when the total is 0 again.
  std::string answers = "c\n18\nc\n9\n" + repeat("c\n18\nc\n9\nn\n", 10) +
                        "c\n18\nc\n12\nc\n12\n";
  feed(answers);
  capture();
  vamp_quirks(&punk);
  const std::string out = printed();
  std::vector<int> entries;
  for (int i = 0; i < 11; ++i) entries.insert(entries.end(), {18, 9});
  entries.insert(entries.end(), {18, 12, 12});
  // The first pair makes two quirks, below the minimum of three, so ten of the eleven pairs bring
  // the question.
  EXPECT_EQ(occurrences(out, kStop), 10);
  // The last pass shows 24 quirks and a total of 1: the pairs cancel out, then 2 - 1. The final 12
  // brings the total to 0, and still the notice of a full list takes the place of the question.
  const std::string ending =
      vampire_pass(0, 24, 1) + kNumber + chosen(vquirks, entries) + kFull;
  ASSERT_GE(out.size(), ending.size());
  EXPECT_EQ(out.substr(out.size() - ending.size()), ending);
  std::vector<const char*> texts;
  for (int entry : entries) texts.push_back(vquirks[entry]);
  expect_quirks(punk, texts);
}

TEST_F(VampQuirksTest, OnlyAVampireHasTheDialogue) {
  synthra::CP punk = quirky();
  // No input is supplied, because the dialogue must return before it reads or prints anything.
  feed("");
  capture();
  vamp_quirks(&punk);
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(punk.quirks, 0);
}

TEST_F(WolfQuirksTest, RepeatedChoicesCountAgainAndTheNotesFollow) {
  synthra::CP punk = were_wolf();
  const std::string first = stat_list();
  const std::string second = stat_list("0 Intelligence       (INT)    3\n");
  // Entry 0 is taken twice, each time raising INT, at a cost of 3 + 3 = 6; entry 5 costs -6 and
  // balances them. The second list shows INT at 3, as the first raise has already been applied.
  feed("0\n0\n0\n0\n5\ny\n");
  capture();
  wolf_quirks(&punk);
  EXPECT_EQ(printed(), "Werewolf Quirks:\n" + wolf_pass(0, 0) + first + kRaise +
                           chosen(wquirks, {0}) + wolf_pass(1, 3) + second +
                           kRaise + chosen(wquirks, {0, 0}) + wolf_pass(2, 6) +
                           chosen(wquirks, {0, 0, 5}) + kStop);
  expect_quirks(
      punk, {wquirks[0], wquirks[0], wquirks[5], kWolfNotes[0], kWolfNotes[1]});
  EXPECT_EQ(punk.stat[INT], 4);
}

TEST_F(WolfQuirksTest, TwoBalancedSkillChangesMayStop) {
  synthra::CP punk = were_wolf();
  // Entry 2 raises skill 1 and entry 3 lowers skill 2. Their costs cancel, and two quirks are
  // enough here where a vampire needs three.
  feed("2\n1\n3\n2\ny\n");
  capture();
  wolf_quirks(&punk);
  const std::string out = printed();
  EXPECT_EQ(occurrences(out, kStop), 1);
  EXPECT_EQ(out.substr(out.size() - kStop.size()), kStop);
  expect_quirks(punk, {wquirks[2], wquirks[3], kWolfNotes[0], kWolfNotes[1]});
  EXPECT_EQ(punk.SK[1].level, 5);
  EXPECT_EQ(punk.SK[2].level, 3);
}

TEST_F(WolfQuirksTest, ThePsychicSkillIsListedButRefusedSilently) {
  synthra::CP punk = were_wolf();
  // Entry 2 on skill 10 is refused, so the pair that counts is entry 0 on INT and entry 1 on REF.
  feed("2\n10\n0\n0\n1\n1\ny\n");
  capture();
  wolf_quirks(&punk);
  const std::string out = printed();
  const std::string skill_line =
      "10 " + std::string(short_skills[157]) + " 3\n";
  // The prompt is followed directly by a fresh pass with the tally at 0, so neither a message nor
  // a chosen list comes between.
  EXPECT_NE(out.find(skill_line +
                     "Which skill to increase by 1 : " + wolf_pass(0, 0)),
            std::string::npos);
  expect_quirks(punk, {wquirks[0], wquirks[1], kWolfNotes[0], kWolfNotes[1]});
  EXPECT_EQ(punk.SK[10].level, 3);
}

TEST_F(WolfQuirksTest, TwentyThreeChoicesLeaveRoomForTheNotes) {
  synthra::CP punk = were_wolf();
  // Each round raises INT to 3, lowers it to 2 again and declines to stop. Every round ends
  // balanced with at least two quirks, so the question comes eleven times, and entry 9 is the 23rd
  // choice.
  feed(repeat("0\n0\n1\n0\nn\n", 11) + "9\n");
  capture();
  wolf_quirks(&punk);
  const std::string out = printed();
  EXPECT_EQ(occurrences(out, kStop), 11);
  std::vector<int> entries;
  for (int i = 0; i < 11; ++i) entries.insert(entries.end(), {0, 1});
  entries.push_back(9);
  // The list counts as full at 23 choices, because 23 + 2 notes = 25, the same limit a vampire
  // reaches with choices alone.
  const std::string ending =
      wolf_pass(22, 0) + chosen(wquirks, entries) + kFull;
  ASSERT_GE(out.size(), ending.size());
  EXPECT_EQ(out.substr(out.size() - ending.size()), ending);
  std::vector<const char*> texts;
  for (int entry : entries) texts.push_back(wquirks[entry]);
  texts.insert(texts.end(), {kWolfNotes[0], kWolfNotes[1]});
  expect_quirks(punk, texts);
  EXPECT_EQ(punk.stat[INT], 2);
}

TEST_F(WolfQuirksTest, OnlyAFullWereWolfHasTheDialogue) {
  for (int16_t wolf : {0, 1}) {
    synthra::CP punk = quirky();
    punk.wolf = wolf;
    // For wolf value 1 some quirks are already counted, which shows that the early return leaves
    // the count alone and does not reset it.
    punk.quirks = wolf == 1 ? 3 : 0;
    feed("");
    capture();
    wolf_quirks(&punk);
    EXPECT_EQ(printed(), "");
    EXPECT_EQ(punk.quirks, wolf == 1 ? 3 : 0);
  }
}
