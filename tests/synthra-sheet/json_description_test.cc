// The one description of the JSON format: every integer member it gives
// is written and read back at both its bounds and refused past them at its
// own JSON pointer, and every text member is refused past its bytes there.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "convert.h"
#include "json_fields.h"
#include "json_reader.h"
#include "json_sheet.h"
#include "synthra-sheet/corpus_suite.h"

namespace {

using nlohmann::json;

// A member the description gives a character, at its JSON pointer.
struct Bounded {
  // The pointer is what the JSON library uses to find the value and what the reader's message must
  // quote, so one string serves both.
  std::string pointer;
  bool integer;        // else a text
  long long min, max;  // an integer's bounds; a text's bytes are `max`
};

// Lists the integer and text members the character holds, by the
// description, skipping those it leaves out.
class Members {
 public:
  // With `synthra` false, members marked synthra_only are passed over. The flag must match the
  // character's program, or the list would name members that its JSON does not hold.
  explicit Members(bool synthra) : synthra_(synthra) {}
  std::vector<Bounded> found;

  // Constants, ages and choices add nothing to `found`. The empty bodies are still needed, since
  // describe_character is given this class as its visitor.
  template <class Value>
  void constant(sheet::Member, const Value&) {}
  void age(sheet::Member, std::size_t) {}
  template <class Int>
  void integer(sheet::Member m, const Int&, sheet::Bounds b) {
    if (here(m)) found.push_back({at(m), true, b.min, b.max});
  }
  void text(sheet::Member m, const std::string&, const sheet::Text& t) {
    if (here(m)) found.push_back({at(m), false, 0, static_cast<long long>(t.most)});
  }
  template <class Value, std::size_t N>
  void choice(sheet::Member, const Value&, const std::string_view (&)[N]) {}
  // A null holds no number to push past a bound, so a member that is not present is left out. One
  // that is present gets the whole range of its C++ type as its bounds.
  template <class Int>
  void nullable(sheet::Member m, bool present, const Int&) {
    if (present && here(m)) {
      const sheet::Bounds b = sheet::whole_range<Int>();
      found.push_back({at(m), true, b.min, b.max});
    }
  }
  template <class F>
  void object(sheet::Member m, F members) {
    if (here(m)) inside(at(m), [&] { members(*this); });
  }
  // Each element is walked under its own index. For a list named "skills" at the top, element 0
  // sets the place to "/skills/0", and a member "name" inside it is then found at
  // "/skills/0/name".
  template <class Items, class E>
  void objects(sheet::Member m, const Items& items, std::size_t, E element) {
    if (!here(m)) return;
    for (std::size_t k = 0; k < items.size(); ++k)
      inside(at(m) + "/" + std::to_string(k), [&] { element(*this, items[k], k); });
  }
  template <class Items>
  void texts(sheet::Member m, const Items& items, std::size_t, const sheet::Text& t) {
    for (std::size_t k = 0; k < items.size(); ++k)
      found.push_back({at(m) + "/" + std::to_string(k), false, 0,
                       static_cast<long long>(t.most)});
  }
  template <class F>
  void nature(sheet::Member m, bool present, F members) {
    if (present && here(m)) inside(at(m), [&] { members(*this); });
  }
  template <class F>
  void when(bool present, F members) {
    if (present) members();
  }
  template <class F>
  void when(sheet::Described d, F members) {
    if (d.names == sheet::SkillNames::long_names) members();
  }

 private:
  bool here(sheet::Member m) const { return synthra_ || !m.synthra_only; }
  std::string at(sheet::Member m) const { return where_ + "/" + std::string(m.name); }
  // After the first swap `where_` is the inner place and the parameter keeps the outer one; the
  // second swap puts the outer one back. Nested objects therefore unwind in order, and siblings
  // that follow get the right pointer.
  template <class Walk>
  void inside(std::string where, Walk walk) {
    std::swap(where, where_);
    walk();
    std::swap(where, where_);
  }
  bool synthra_;
  std::string where_;
};

// Reads `text` as JSON: the one character, or the error.
bool read(const std::string& text, sheet::Character& c, std::string& error) {
  // fmemopen takes a writable buffer, hence the copy, which has to outlive the stream.
  std::string bytes = text;
  std::FILE* in = fmemopen(bytes.data(), bytes.size(), "r");
  const bool read = sheet::read_json(
      in, "in", [&](const sheet::Character& got) { c = got; }, error, {});
  std::fclose(in);
  return read;
}

std::string json_of(const sheet::Character& c) {
  std::string text;
  sheet::write_json(c, 0, text);
  return text;
}

class JsonDescription : public CorpusSuite {};

TEST_F(JsonDescription, EveryMemberReadsBackWithinItsBoundsAndIsRefusedPastThem) {
  int characters = 0;
  for (const char* name : {"full-lists-long", "full-lists-short", "were-wolf-long",
                           "lycanthrope-long", "fateline-seven-siblings"}) {
    SCOPED_TRACE(name);
    std::FILE* in = std::fopen((folder->path() + "/" + name).c_str(), "r");
    ASSERT_NE(in, nullptr);
    sheet::Character c;
    std::string error;
    ASSERT_TRUE(sheet::read_input(
        in, name, [&](const sheet::Character& got) { c = got; }, error))
        << error;
    std::fclose(in);
    ++characters;
    Members members(c.program == sheet::Program::synthra);
    // The description is walked with the character itself, so list elements and optional members
    // are those this character really has.
    sheet::describe_character(members, c);
    // With an empty list the loop below would pass without checking anything.
    EXPECT_FALSE(members.found.empty());
    const json written = json::parse(json_of(c));
    for (const Bounded& m : members.found) {
      SCOPED_TRACE(m.pointer);
      const json::json_pointer pointer(m.pointer);
      // Assigning through a pointer to an absent member would create it, so the member must be
      // there for the changes below to count as replacements.
      ASSERT_TRUE(written.contains(pointer));
      // Changes one member in a fresh copy, so all else stays as written and the error can only
      // concern that member. The whole message is compared, pointer included.
      auto refused = [&](json value, const std::string& what) {
        json changed = written;
        changed[pointer] = value;
        sheet::Character back;
        std::string why;
        EXPECT_FALSE(read(changed.dump(2), back, why));
        EXPECT_EQ(why, "in: at " + m.pointer + ": " + what);
      };
      if (!m.integer) {
        // Each 'a' is one byte, so this text is exactly one byte over the limit.
        refused(std::string(static_cast<std::size_t>(m.max) + 1, 'a'),
                "expected a text of at most " + std::to_string(m.max) + " bytes");
        continue;
      }
      for (long long bound : {m.min, m.max}) {
        json changed = written;
        changed[pointer] = bound;
        sheet::Character back;
        std::string why;
        EXPECT_TRUE(read(changed.dump(2), back, why)) << why;
        // Compares the rewritten JSON as a whole, which also shows that a bound in one member
        // disturbs no other.
        EXPECT_EQ(json::parse(json_of(back)), changed);
      }
      const std::string range = "an integer from " + std::to_string(m.min) +
                                " to " + std::to_string(m.max);
      // The steps past the bounds are taken in long long, so a member's bounds must lie strictly
      // inside that type's range for them not to overflow.
      refused(m.min - 1, "the number is out of range: expected " + range);
      refused(m.max + 1, "the number is out of range: expected " + range);
    }
  }
  EXPECT_EQ(characters, 5);
}

}  // namespace
