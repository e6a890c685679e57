#include "e2e/sheet_check.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "character.h"
#include "e2e/runner.h"
#include "skill_tables.h"
#include "tables.h"

namespace {

bool begins(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

// The text after a 26-column label and ":  ", or "" with a problem.
std::string after_label(const std::vector<std::string>& lines, size_t i,
                        const char* label, std::vector<std::string>& problems) {
  const std::string head = std::string(label) + ":  ";
  if (i >= lines.size() || !begins(lines[i], head.c_str())) {
    problems.push_back("line " + std::to_string(i + 1) + ": expected label '" +
                       label + "'");
    return "";
  }
  return lines[i].substr(head.size());
}

// The nine look and motivation lines, the first labelled `wear`.
size_t check_look(const std::vector<std::string>& lines, size_t i,
                  const char* wear, std::vector<std::string>& problems) {
  struct Row {
    const char* label;
    const char* const* table;
  };
  const Row rows[9] = {
      {wear, clothes},
      {"Hair                      ", hairstyle},
      {"Affectations              ", affectations},
      {"Ethnicity                 ", ethnicity},
      {"Personality Traits        ", per_trait},
      {"Person valued most        ", val_person},
      {"Idea you value most       ", val_idea},
      {"Feelings about most people", feel_people},
      {"Most valued possession    ", val_thing}};
  for (const Row& row : rows) {
    const std::string text = after_label(lines, i++, row.label, problems);
    bool found = false;
    for (int k = 0; k < 10; ++k) found = found || text == row.table[k];
    if (!found) problems.push_back("line " + std::to_string(i) + ": '" + text + "' not in its table");
  }
  return i;
}

size_t check_person(const std::vector<std::string>& lines, size_t i,
                    std::vector<std::string>& problems) {
  const std::string sex =
      after_label(lines, i++, "Sex (Change if desired)   ", problems);
  if (sex != "Male" && sex != "Female") problems.push_back("bad sex " + sex);
  if (!in_table(after_label(lines, i++, "Their role                ", problems),
                roles)) {
    problems.push_back("line " + std::to_string(i) + ": not a role");
  }
  return check_look(lines, i, "Clothing                  ", problems);
}

}  // namespace

size_t check_stats(const std::vector<std::string>& lines, size_t from,
                   SheetFacts& facts, std::vector<std::string>& problems) {
  for (int s = 0; s < 17; ++s) {
    const size_t i = from + s;
    const std::string head = std::string(statistic[s]) + " = ";
    if (i >= lines.size() || !begins(lines[i], head.c_str()) ||
        lines[i].size() < head.size() + 2) {
      problems.push_back("statistic line " + std::to_string(s));
      continue;
    }
    facts.stat[s] = std::atoi(lines[i].c_str() + head.size());
    char expected[64];
    std::snprintf(expected, sizeof expected, "%s = %2d", statistic[s], facts.stat[s]);
    if (lines[i] != expected) problems.push_back("statistic format: " + lines[i]);
  }
  return from + 17;
}

size_t check_family(const std::vector<std::string>& lines, size_t i,
                    std::vector<std::string>& problems) {
  auto expect = [&](bool ok, const std::string& what) {
    if (!ok) problems.push_back("line " + std::to_string(i + 1) + ": " + what);
  };
  auto at = [&](size_t k) { return k < lines.size() ? lines[k] : std::string("<eof>"); };
  expect(at(i) == "Family Background", "family heading");
  expect(in_table(at(i + 1), fam_rank), "family rank");
  expect(at(i + 2) == "Both parents are living" || in_table(at(i + 2), parents_bad),
         "parents");
  expect(at(i + 3) == "Family status is okay even if parents are missing or dead" ||
             in_table(at(i + 3), fam_tragedy),
         "family status");
  expect(in_table(at(i + 4), child_envir), "childhood");
  i += 5;
  if (at(i) == "You are an only child") return i + 1;
  int n = 0;
  for (; begins(at(i), "Sibling #"); ++i, ++n) {
    char sex[16], rel[16];
    const std::string line = at(i);
    const std::string head = "Sibling #" + std::to_string(n) + "\t";
    expect(begins(line, head.c_str()), "sibling number");
    const std::string rest = line.substr(std::min(line.size(), head.size()));
    if (std::sscanf(rest.c_str(), "%15s %15s", sex, rel) != 2 || rest.size() < 22) {
      expect(false, "sibling line");
      continue;
    }
    expect((std::strcmp(sex, "Male") == 0 || std::strcmp(sex, "Female") == 0), "sibling sex");
    char columns[64];
    std::snprintf(columns, sizeof columns, "%-10s %-10s ", sex, rel);
    expect(rest.substr(0, 22) == columns, "sibling columns");
    expect(in_table(std::string(rel), older), "sibling age");
    expect(in_table(rest.substr(22), sib_feel), "sibling feeling");
  }
  expect(n >= 1 && n <= 7, "1 to 7 siblings or an only child");
  return i;
}

void check_years(const std::vector<std::string>& lines, size_t i,
                 SheetFacts& facts, std::vector<std::string>& problems) {
  auto at = [&](size_t k) { return k < lines.size() ? lines[k] : std::string("<eof>"); };
  auto expect = [&](bool ok, const std::string& what) {
    if (!ok) problems.push_back("line " + std::to_string(i + 1) + ": " + what);
  };
  int year = 16;
  for (; i < lines.size(); ++year) {
    char head[32];
    std::snprintf(head, sizeof head, "Fateline %2d:  ", year);
    expect(begins(at(i), head), std::string("year header ") + head);
    const std::string first = at(i).substr(std::min(at(i).size(), std::strlen(head)));
    ++i;
    bool person = false;
    if (first == "Disaster Strikes") {
      const std::string kind = at(i++);
      expect(in_table(kind, disaster), "disaster kind");
      const std::string detail = at(i++);
      if (kind == disaster[0]) {
        expect(detail == "You lost some eb in a bad deal", "debt line");
        facts.eb_min_change -= 1000;
        facts.eb_max_change -= 100;
      }
      if (kind == disaster[2]) {
        expect(detail == "You lost 1 point of Reflexes", "illness line");
        facts.ref_lost += 1;
      }
      if (detail == "Horribly disfigured from accident") facts.att_lost += 5;
      if (detail == "A nervous disorder") facts.ref_lost += 1;
      if (detail == "A mental problem") facts.cl_lost += 1;
      if (detail == "Major psychosis.  Voices, violent, irrational, etc.") {
        facts.cl_lost += 1;
        facts.ref_lost += 1;
      }
      expect(in_table(at(i++), gonna_do), "reaction");
    } else if (first == "You get lucky") {
      const std::string kind = at(i++);
      expect(in_table(kind, lucky), "luck kind");
      if (kind == lucky[1] || kind == lucky[2]) {
        facts.eb_min_change += 100;
        facts.eb_max_change += 1000;
      } else {
        expect(!at(i).empty(), "luck detail");
        ++i;
      }
    } else if (first == "Made an enemy") {
      expect(in_table(at(i++), enemy), "enemy");
      expect(in_table(at(i++), cause), "cause");
      expect(in_table(at(i++), whatcha_do), "enemy's reaction");
      expect(in_table(at(i++), resources), "resources");
      person = true;
    } else if (first == "Made a friend") {
      expect(in_table(at(i++), buddy), "friend");
      person = true;
    } else if (first == "Tragic love affair") {
      expect(in_table(at(i++), tragic_love), "tragedy");
      expect(in_table(at(i++), mutual_feel), "mutual feelings");
      person = true;
    } else if (first == "Love affair with problems") {
      expect(in_table(at(i++), problem_love), "problem");
      expect(in_table(at(i++), mutual_feel), "mutual feelings");
      person = true;
    } else {
      expect(first == "Happy love affair" || first == "Fast affairs and hot dates" ||
                 first == "Nothing happened this year",
             "year kind '" + first + "'");
    }
    if (person) i = check_person(lines, i, problems);
    expect(at(i) == "", "blank line after the year");
    ++i;
  }
  facts.age = year;
}

std::vector<std::string> check_fateline_sheet(const std::string& sheet,
                                              SheetFacts& facts) {
  std::vector<std::string> problems;
  if (sheet.empty() || sheet.back() != '\n') problems.push_back("sheet does not end with a line feed");
  const std::vector<std::string> lines = lines_of(sheet);
  size_t i = check_stats(lines, 0, facts, problems);
  auto at = [&](size_t k) { return k < lines.size() ? lines[k] : std::string("<eof>"); };
  if (at(i) != "") problems.push_back("blank line after the statistics");
  const std::string money = "Starting Eurobucks        :  ";
  if (!begins(at(i + 1), money.c_str())) problems.push_back("money line");
  facts.eb = std::atoi(at(i + 1).c_str() + std::min(at(i + 1).size(), money.size()));
  if (at(i + 1) != money + std::to_string(facts.eb)) problems.push_back("money format");
  if (at(i + 2) != "") problems.push_back("blank line after the money");
  i = check_family(lines, i + 3, problems);
  if (at(i) != "") problems.push_back("blank line after the family");
  check_years(lines, i + 1, facts, problems);
  return problems;
}

namespace {

bool is_quirk_text(const std::string& text) {
  static const char* const notes[] = {
      "Silver weapons do not cause addition damage.",
      "During full moon:  REF +2, BOD +2, STUN -4, for 10 turns.",
      "During full moon:  -1 pt EMP/day until you have killed.",
      "+2 Awareness bonus when dealing with smell or hearing.",
      "Silver weapons cause 5 times normal damage."};
  return in_table(text, vquirks) || in_table(text, wquirks) ||
         in_table(text, notes);
}

}  // namespace

std::vector<std::string> check_synthra_sheet(const std::string& sheet,
                                             SheetFacts& facts) {
  std::vector<std::string> problems;
  if (sheet.empty() || sheet.back() != '\n') problems.push_back("sheet does not end with a line feed");
  const std::vector<std::string> lines = lines_of(sheet);
  auto at = [&](size_t k) { return k < lines.size() ? lines[k] : std::string("<eof>"); };
  auto expect = [&](bool ok, size_t k, const std::string& what) {
    if (!ok) problems.push_back("line " + std::to_string(k + 1) + ": " + what);
  };
  size_t i = check_stats(lines, 0, facts, problems);
  auto next_is = [&](const char* text, const char* what) {
    expect(at(i) == text, i, what);
    ++i;
  };
  expect(at(i) == "", i, "blank line after the statistics");
  const std::string money = "Starting Eurobucks        :  ";
  ++i;
  expect(begins(at(i), money.c_str()), i, "money line");
  facts.eb = std::atoi(at(i).c_str() + std::min(at(i).size(), money.size()));
  expect(at(i) == money + std::to_string(facts.eb), i, "money format");
  ++i;
  const std::string wage = "Your monthly wage         :  ";
  facts.wage_line = at(i);
  expect(at(i) == "You are unemployed" ||
             (begins(at(i), wage.c_str()) &&
              at(i) == wage + std::to_string(std::atoi(at(i).c_str() + wage.size()))),
         i, "wage line");
  ++i;
  const std::string role = "Your role                 :  ";
  facts.role = at(i).substr(std::min(at(i).size(), role.size()));
  expect(begins(at(i), role.c_str()) && in_table(facts.role, roles), i,
         "role line");
  i = check_look(lines, i + 1, "Wear                      ", problems);
  expect(at(i) == "", i, "blank line after the look");
  ++i;
  int skills = 0;
  for (; i < lines.size() && !at(i).empty(); ++i, ++skills) {
    const std::string line = at(i);
    facts.skills.push_back(line);
    bool ok = false;
    for (int k = 0; k < kSkillCount && !ok; ++k) {
      for (const char* name : {short_skills[k], long_skills[k]}) {
        const std::string head = std::string(name) + " ";
        if (begins(line, head.c_str()) && line.size() == head.size() + 2) {
          char level[8];
          std::snprintf(level, sizeof level, "%-2d", std::atoi(line.c_str() + head.size()));
          ok = ok || line.substr(head.size()) == level;
        }
      }
    }
    expect(ok, i, "skill line '" + line + "'");
  }
  expect(skills >= 10 && skills <= 120, i, "10 to 120 skills");
  expect(at(i) == "", i, "blank line after the skills");
  i = check_family(lines, i + 1, problems);
  expect(at(i) == "", i, "blank line after the family");
  ++i;
  const size_t natures_from = i;
  auto quirk_lines = [&]() {
    while (is_quirk_text(at(i))) ++i;
  };
  if (at(i) == "You are a vampire.") {
    ++i;
    for (const char* head : {"You have ", "You must feed every ", "You heal "}) {
      expect(begins(at(i), head), i, std::string("vampire line ") + head);
      ++i;
    }
    quirk_lines();
  } else {
    next_is("You are not a vampire.", "vampire line");
  }
  if (at(i) == "You are a lycanthrope.") {
    ++i;
    quirk_lines();
  } else {
    next_is("You are not a lycanthrope.", "lycanthrope line");
  }
  if (at(i) == "You are a were-wolf.") {
    ++i;
    quirk_lines();
    expect(begins(at(i), "You have ") && at(i).find(" Were-Wolf Years.") != std::string::npos, i, "were-wolf years");
    ++i;
    next_is("You must kill 3 times each full moon.", "kill line");
    expect(begins(at(i), "You heal "), i, "heal line");
    ++i;
  } else {
    next_is("You are not a were-wolf.", "were-wolf line");
  }
  if (at(i) == "You have psychic powers.") {
    ++i;
    expect(begins(at(i), "PsyCat = "), i, "psychic category");
    ++i;
  } else {
    next_is("You do not have psychic powers.", "psychic line");
  }
  for (size_t k = natures_from; k < i && k < lines.size(); ++k) {
    facts.natures.push_back(lines[k]);
  }
  expect(at(i) == "", i, "blank line after the natures");
  check_years(lines, i + 1, facts, problems);
  return problems;
}
