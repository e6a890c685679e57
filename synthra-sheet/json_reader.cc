#include "json_reader.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "json_fields.h"
#include "json_pull.h"
#include "line_reader.h"
#include "lines.h"
#include "shown_text.h"
#include "text_sheet.h"

namespace sheet {

namespace {

using Kind = JsonPull::Kind;
using Number = JsonPull::Number;

constexpr std::string_view F(field::Name name) { return kFieldNames[name]; }

// Gives the pointer of a child: "/skills" and 2 make "/skills/2". The root is the empty text, so a
// member of a lone character starts with the slash.
std::string at(const std::string& where, std::string_view member) {
  return where + "/" + std::string(member);
}
std::string at(const std::string& where, std::size_t index) {
  return where + "/" + std::to_string(index);
}

// The bytes of a member name kept: more than the longest name the format
// has, so that a longer one is known to be unknown.
constexpr std::size_t kNameBytes = 41;

// The names seen in an object.
struct Seen {
  // The views point into the tables of known names and not into the buffer the name was read to,
  // which the next member overwrites. The tables must therefore outlive this.
  std::vector<std::string_view> names;
  bool has(std::string_view name) const {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
};

// Reads values off the stream against the format, each at its JSON
// pointer, keeping the first fault.
class Reader {
 public:
  Reader(JsonPull& in, std::string name) : in_(in), name_(std::move(name)) {}

  JsonPull& in() { return in_; }

  // Records a fault of the format, as opposed to one of JSON syntax, which the stream records
  // itself. Only the first is kept, so callers may fail again on the way out. The root's empty
  // pointer is shown as a slash.
  bool fail(const std::string& where, const std::string& what) {
    if (error_.empty())
      error_ = name_ + ": at " + (where.empty() ? "/" : where) + ": " + what;
    return false;
  }
  // The first fault: a syntax error first, as it comes before any value.
  std::string error() const {
    // A failed read often leaves both kinds of fault, as when an unfinished string also makes
    // text() record "expected a string". The syntax error tells the cause, so it wins.
    return in_.failed() ? name_ + in_.error() : error_;
  }

  // An object whose members are among `known`, each at most once, each
  // read by `read(index in known, where)` as it comes; `seen` tells which
  // were there.
  template <class Read>
  bool object(const std::string& where, std::span<const std::string_view> known,
              Seen& seen, Read read) {
    // `read` must take the member's value in full, or the next call to next_member() would meet
    // the middle of it. A false return leaves the stream inside the object, so the whole reading
    // has to end.
    if (in_.peek() != Kind::object) return fail(where, "expected an object");
    in_.begin_object();
    std::string name;
    while (in_.next_member(name, kNameBytes)) {
      const auto it = std::find(known.begin(), known.end(), name);
      // The cut name is one byte longer than what is shown, so an overlong name still fails to
      // match and the message quotes at most 40 bytes of it.
      if (it == known.end())
        return fail(where, "unexpected member " +
                               quoted(name.substr(0, kNameBytes - 1)));
      if (seen.has(*it))
        return fail(at(where, name), "a member given twice");
      seen.names.push_back(*it);
      if (!read(static_cast<std::size_t>(it - known.begin()), at(where, name)))
        return false;
    }
    // next_member() returns false both at the closing brace and on a syntax error; only this tells
    // the two apart.
    return !in_.failed();
  }

  // Fails at `where` for the first of `names` not seen.
  bool require(const std::string& where, const Seen& seen,
               std::span<const std::string_view> names) {
    // The order of `names` decides which missing member is told when several are.
    for (std::string_view name : names)
      if (!seen.has(name))
        return fail(where, "expected a member \"" + std::string(name) + "\"");
    return true;
  }

  // An array of at most `most` entries, each read by `read(index, where)`.
  template <class Read>
  bool array(const std::string& where, std::size_t most, Read read) {
    if (in_.peek() != Kind::array) return fail(where, "expected an array");
    in_.begin_array();
    std::size_t count = 0;
    while (in_.next_entry()) {
      // The test comes before the entry is read, so a surplus entry costs nothing however large it
      // is. With `most` 2, entries 0 and 1 are read, and the third arrives with count 2 and is
      // refused.
      if (count == most)
        return fail(where,
                    "expected at most " + std::to_string(most) + " entries");
      if (!read(count, at(where, count))) return false;
      ++count;
    }
    return !in_.failed();
  }

  // A number, kept as it was read for a check to come.
  bool number(const std::string& where, Number& number,
              const std::string& expected) {
    // Accepts any number, also a fraction or one out of range. The caller has to check `is` before
    // using the value.
    if (in_.peek() != Kind::number || !in_.number(number))
      return fail(where, "expected " + expected);
    return true;
  }

  // The number read is an integer in [min, max].
  template <class Int>
  bool integer_in(const std::string& where, const Number& number, Int& out,
                  long long min, long long max) {
    // A fraction is the wrong sort of value and is told plainly, while an integer too large or too
    // small is told as out of range. `out` is set only on success, and the cast keeps the value as
    // long as the caller's limits fit Int.
    if (number.is == Number::Is::fraction)
      return fail(where, "expected " + range_text(min, max));
    if (number.is == Number::Is::out_of_range || number.value < min ||
        number.value > max)
      return fail(where,
                  "the number is out of range: expected " + range_text(min, max));
    out = static_cast<Int>(number.value);
    return true;
  }

  template <class Int>
  bool integer(const std::string& where, Int& out, long long min,
               long long max) {
    Number number;
    if (in_.peek() != Kind::number || !in_.number(number))
      return fail(where, "expected " + range_text(min, max));
    return integer_in(where, number, out, min, max);
  }

  static std::string range_text(long long min, long long max) {
    return "an integer from " + std::to_string(min) + " to " +
           std::to_string(max);
  }

  // A text of one line of at most `most` bytes: no line feed or other
  // control character, and no space or tab at its end, which a sheet line
  // does not keep.
  bool text(const std::string& where, std::size_t most, std::string& out) {
    // At most `most` bytes are stored however long the input is, and the length is judged by
    // `longer`, since `out` itself never exceeds the limit. The limit counts UTF-8 bytes after
    // escapes are resolved, not characters.
    bool longer = false;
    if (in_.peek() != Kind::string || !in_.text(out, most, longer))
      return fail(where, "expected a string");
    if (longer)
      return fail(where, "expected a text of at most " + std::to_string(most) +
                             " bytes");
    if (!text_fault(out).empty())
      return fail(where, "expected one line of text without control "
                         "characters");
    if (!out.empty() && (out.back() == ' ' || out.back() == '\t'))
      return fail(where, "expected a text that does not end in a space or tab");
    return true;
  }

  // One of the texts of `set`; `expected` says so when it is not.
  template <std::size_t N>
  bool choice(const std::string& where, const std::string_view (&set)[N],
              std::size_t& index, std::string expected = "") {
    // Builds the list from the set itself: three texts a, b and c become "a", "b" or "c", each in
    // quotes. A caller passes its own wording where a bare list would say too little.
    if (expected.empty())
      for (std::size_t i = 0; i < N; ++i)
        expected += (i == 0 ? "\"" : i + 1 == N ? " or \"" : ", \"") +
                    std::string(set[i]) + "\"";
    std::string value;
    bool longer = false;
    // A text cut at kNameBytes is not compared at all, so one that merely begins like a member of
    // the set cannot match. `index` stays as it was unless a text matches.
    if (in_.peek() == Kind::string && in_.text(value, kNameBytes, longer))
      for (std::size_t i = 0; i < N && !longer; ++i)
        if (value == set[i]) {
          index = i;
          return true;
        }
    return fail(where, "expected " + expected);
  }

 private:
  JsonPull& in_;
  std::string name_;
  std::string error_;
};

// Whether a text ends in the padding of a fixed column.
bool padded(std::string_view text) {
  return !text.empty() && text.back() == ' ';
}

// A quirk with a cost fills the description's column and ends without a
// space, so the sheet's padding reads back as nothing more.
bool follows_columns(Reader& r, const std::string& where, const Quirk& quirk) {
  if (quirk.has_cost && (quirk.text.size() + 1 > kQuirkWidth ||
                         quirk.text.empty() || padded(quirk.text)))
    return r.fail(at(where, F(field::text)),
                  "expected a description of 1 to " +
                      std::to_string(kQuirkWidth - 1) +
                      " bytes that does not end in a space");
  return true;
}
// The other objects of an array have no columns to fill.
template <class Item>
bool follows_columns(Reader&, const std::string&, const Item&) {
  return true;
}

// A skill's texts fill its fixed columns and end without spaces, so the
// sheet's padding reads back as nothing more.
bool fits_column(Reader& r, const std::string& where, const Skill& skill,
                 bool long_names) {
  // A short name shares its column with the tag, so the tag's width is taken off. There is no
  // description to check, since read_character() refuses one in this style before calling.
  if (!long_names) {
    if (skill.name.size() > kShortSkillWidth - kTagWidth || padded(skill.name))
      return r.fail(at(where, F(field::name)),
                    "expected a name of at most " +
                        std::to_string(kShortSkillWidth - kTagWidth) +
                        " bytes that does not end in a space");
    return true;
  }
  // The dash marks where the name ends on the sheet's line. A name holding one would give the line
  // two such marks, and the split could fall in the wrong place.
  if (skill.name.find(kDescriptionDash) != std::string::npos)
    return r.fail(at(where, F(field::name)),
                  "expected a name without \" - \", which stands between a "
                  "long name and its description");
  // Tag, name, dash and description share one column, so a long name leaves less for the
  // description. The fault is told at the description even when the name alone is too long.
  if (kTagWidth + skill.name.size() + kDescriptionDash.size() +
              skill.description.size() >
          kLongSkillWidth ||
      padded(skill.description))
    return r.fail(at(where, F(field::description)),
                  "expected the name and description within " +
                      std::to_string(kLongSkillWidth - kTagWidth -
                                     kDescriptionDash.size()) +
                      " bytes, not ending in a space");
  return true;
}

// --- Reading by the description ---------------------------------------------

// The members of an object as the description gives them, in its order:
// all of them, those required, and those of synthra's sheet alone.
class Names {
 public:
  std::vector<std::string_view> all, required, synthra_only;

  template <class Value>
  void constant(Member m, const Value&) { add(m); }
  void age(Member m, std::size_t) { add(m); }
  template <class Int>
  void integer(Member m, Int&, Bounds) { add(m); }
  void text(Member m, std::string&, const Text&) { add(m); }
  template <class Value, std::size_t N>
  void choice(Member m, Value&, const std::string_view (&)[N]) { add(m); }
  template <class Int>
  void nullable(Member m, bool&, Int&) { add(m); }
  template <class Members>
  void object(Member m, Members) { add(m); }
  template <class Items, class Element>
  void objects(Member m, Items&, std::size_t, Element) { add(m); }
  template <class Items>
  void texts(Member m, Items&, std::size_t, const Text&) { add(m); }
  template <class Members>
  void nature(Member m, bool&, Members) { add(m); }
  template <class Present, class Members>
  void when(const Present&, Members members) {
    optional_ = true;
    members();
    optional_ = false;
  }

 private:
  void add(Member m) {
    all.push_back(m.name);
    if (!optional_) required.push_back(m.name);
    if (m.synthra_only) synthra_only.push_back(m.name);
  }
  bool optional_ = false;
};

// What reading one character keeps beside the character: whether each
// skill has a description, and the character's age, both checked once
// every member is read.
struct Reading {
  Reader& r;
  std::vector<bool> described;
  Number age;
  const Seen* members = nullptr;  // the character's members read so far
};

class ReadOne;

// An object of the members `members` describes, each read as it comes;
// `described` is told whether a skill's description was there.
template <class Members>
bool read_object(Reading& g, const std::string& where, Members members,
                 bool* described = nullptr);

// A text, against its description.
bool read_text(Reader& r, const std::string& where, std::string& value,
               const Text& text) {
  if (!r.text(where, text.most, value)) return false;
  if (value.rfind(text.starts, 0) != 0)
    return r.fail(where, "expected a line that begins \"" +
                             std::string(text.starts) + "\"");
  if (text.fault != nullptr)
    if (const std::string fault = text.fault(value); !fault.empty())
      return r.fail(where, "expected " + fault);
  return true;
}

// What a message expects of a constant member.
std::string expected(Member m, std::string_view text) {
  return "\"" + std::string(m.name) + "\": \"" + std::string(text) + "\"";
}
std::string expected(Member, int version) {
  return "the format's version, " + std::to_string(version);
}

bool read_constant(Reader& r, const std::string& where, Member m,
                   std::string_view text) {
  std::size_t unused = 0;
  const std::string_view texts[] = {text};
  return r.choice(where, texts, unused, expected(m, text));
}
// The format's version: a number, and the one this program reads.
bool read_constant(Reader& r, const std::string& where, Member m, int version) {
  Number number;
  if (!r.number(where, number, expected(m, version))) return false;
  if (number.is == Number::Is::fraction)
    return r.fail(where, "expected " + expected(m, version));
  if (number.is == Number::Is::integer && number.value == version) return true;
  return r.fail(where, "version " + number.text +
                           " is not known: this synthra-sheet reads version " +
                           std::to_string(version));
}

// Reads the one member of an object the input has just named, the
// `target`th of the description: every call counts a member, and the
// target's reads it.
class ReadOne {
 public:
  ReadOne(Reading& g, std::size_t target, const std::string& where,
          bool* described, bool character = false)
      : g_(g), target_(target), where_(where), described_(described),
        character_(character) {}

  bool ok = true;

  template <class Value>
  void constant(Member m, const Value& value) {
    if (mine()) ok = read_constant(g_.r, where_, m, value);
  }
  void age(Member, std::size_t years) {
    if (!mine()) return;
    const long long age = kFirstAge + static_cast<long long>(years);
    if (!character_) {
      int unused = 0;
      ok = g_.r.integer(where_, unused, age, age);
      return;
    }
    // The character's age is checked against its history once it is read.
    ok = g_.r.number(where_, g_.age,
                     g_.members->has(F(field::history))
                         ? Reader::range_text(age, age)
                         : Reader::range_text(kFirstAge, kLastAge));
  }
  template <class Int>
  void integer(Member, Int& value, Bounds bounds) {
    if (mine()) ok = g_.r.integer(where_, value, bounds.min, bounds.max);
  }
  void text(Member, std::string& value, const Text& text) {
    if (mine()) ok = read_text(g_.r, where_, value, text);
  }
  template <class Value, std::size_t N>
  void choice(Member, Value& value, const std::string_view (&set)[N]) {
    if (!mine()) return;
    std::size_t index = 0;
    ok = g_.r.choice(where_, set, index);
    if (!ok) return;
    if constexpr (std::is_enum_v<Value>)
      value = static_cast<Value>(index);
    else
      value = set[index];
  }
  template <class Int>
  void nullable(Member, bool& present, Int& value) {
    if (!mine()) return;
    present = g_.r.in().peek() != Kind::null;
    const Bounds bounds = whole_range<Int>();
    ok = present ? g_.r.integer(where_, value, bounds.min, bounds.max)
                 : g_.r.in().null();
  }
  template <class Members>
  void object(Member, Members members) {
    if (mine()) ok = read_object(g_, where_, members);
  }
  template <class Items, class Element>
  void objects(Member, Items& items, std::size_t most, Element element) {
    if (!mine()) return;
    using Item = typename Items::value_type;
    ok = g_.r.array(where_, most, [&](std::size_t k, const std::string& w) {
      Item item;
      bool described = false;
      if (!read_object(g_, w, [&](auto& v) { element(v, item, k); },
                       &described) ||
          !follows_columns(g_.r, w, item))
        return false;
      if constexpr (std::is_same_v<Item, Skill>) g_.described.push_back(described);
      items.push_back(std::move(item));
      return true;
    });
  }
  template <class Items>
  void texts(Member, Items& items, std::size_t most, const Text& text) {
    if (!mine()) return;
    ok = g_.r.array(where_, most, [&](std::size_t, const std::string& w) {
      std::string item;
      if (!read_text(g_.r, w, item, text)) return false;
      items.push_back(std::move(item));
      return true;
    });
  }
  // False, or the object.
  template <class Members>
  void nature(Member, bool& present, Members members) {
    if (!mine()) return;
    Reader& r = g_.r;
    if (r.in().peek() == Kind::boolean) {
      bool truth = true;
      present = false;
      ok = r.in().boolean(truth) &&
           (!truth || r.fail(where_, "expected false or an object"));
      return;
    }
    if (r.in().peek() != Kind::object) {
      ok = r.fail(where_, "expected false or an object");
      return;
    }
    present = true;
    ok = read_object(g_, where_, members);
  }
  template <class Members>
  void when(bool& present, Members members) {
    if (holds(members)) present = true;
  }
  template <class Members>
  void when(Described, Members members) {
    if (holds(members) && described_ != nullptr) *described_ = true;
  }

 private:
  bool mine() { return count_++ == target_; }
  // Walks `members`: true when the target is among them.
  template <class Members>
  bool holds(Members members) {
    const std::size_t first = count_;
    members();
    return target_ >= first && target_ < count_;
  }

  Reading& g_;
  std::size_t target_;
  std::size_t count_ = 0;
  const std::string& where_;
  bool* described_;
  bool character_;
};

template <class Members>
bool read_object(Reading& g, const std::string& where, Members members,
                 bool* described) {
  Names names;
  members(names);
  Seen seen;
  return g.r.object(where, names.all, seen,
                    [&](std::size_t i, const std::string& w) {
                      ReadOne one(g, i, w, described);
                      members(one);
                      return one.ok;
                    }) &&
         g.r.require(where, seen, names.required);
}

// --- Reading back ------------------------------------------------------------

// A value of a character at its JSON pointer. Objects and array elements
// have one as they start, so that a missing or extra element shows where
// two characters part.
struct Entry {
  std::string pointer;
  std::string value;
  bool element;
};

// Lists a character's values in the order of the description.
class Listing {
 public:
  std::vector<Entry> entries;

  template <class Value>
  void constant(Member, const Value&) {}
  void age(Member, std::size_t) {}
  template <class Int>
  void integer(Member m, const Int& value, Bounds) { add(m, std::to_string(value)); }
  void text(Member m, const std::string& value, const Text&) { add(m, value); }
  template <class Value, std::size_t N>
  void choice(Member m, const Value& value, const std::string_view (&set)[N]) {
    if constexpr (std::is_enum_v<Value>)
      add(m, std::string(set[static_cast<std::size_t>(value)]));
    else
      add(m, value);
  }
  template <class Int>
  void nullable(Member m, bool present, const Int& value) {
    add(m, present ? std::to_string(value) : "null");
  }
  template <class Members>
  void object(Member m, Members members) {
    add(m, "{");
    inside(at(where_, m.name), [&] { members(*this); });
  }
  template <class Items, class Element>
  void objects(Member m, const Items& items, std::size_t, Element element) {
    const std::string array = at(where_, m.name);
    for (std::size_t k = 0; k < items.size(); ++k) {
      entries.push_back({at(array, k), "{", true});
      inside(at(array, k), [&] { element(*this, items[k], k); });
    }
  }
  template <class Items>
  void texts(Member m, const Items& items, std::size_t, const Text&) {
    const std::string array = at(where_, m.name);
    for (std::size_t k = 0; k < items.size(); ++k)
      entries.push_back({at(array, k), items[k], true});
  }
  template <class Members>
  void nature(Member m, bool present, Members members) {
    add(m, present ? "{" : "false");
    if (present) inside(at(where_, m.name), [&] { members(*this); });
  }
  template <class Members>
  void when(bool present, Members members) {
    const bool was = absent_;
    absent_ = absent_ || !present;
    members();
    absent_ = was;
  }
  template <class Members>
  void when(Described, Members members) { members(); }

 private:
  void add(Member m, std::string value) {
    entries.push_back({at(where_, m.name), absent_ ? "absent" : std::move(value), false});
  }
  template <class Walk>
  void inside(std::string where, Walk walk) {
    std::swap(where, where_);
    walk();
    std::swap(where, where_);
  }
  std::string where_;
  bool absent_ = false;
};

// The JSON pointer of the first value in which `back` differs from `c`, in
// the order of the sheet; empty when none does. Where `back` has an element
// too many, the pointer is its array's.
std::string first_difference(const Character& c, const Character& back) {
  Listing a, b;
  describe_character(a, c);
  describe_character(b, back);
  const std::vector<Entry>& x = a.entries;
  const std::vector<Entry>& y = b.entries;
  auto array_of = [](const std::string& pointer) {
    return pointer.substr(0, pointer.rfind('/'));
  };
  for (std::size_t i = 0; i < x.size() || i < y.size(); ++i) {
    if (i >= y.size()) return x[i].pointer;
    if (i >= x.size()) return array_of(y[i].pointer);
    if (x[i].pointer == y[i].pointer) {
      if (x[i].value != y[i].value) return x[i].pointer;
      continue;
    }
    if (!x[i].element && y[i].element) return array_of(y[i].pointer);
    return x[i].pointer;
  }
  return "";
}

// Writes the character's sheet and reads it back: true when that gives the
// same character, so every JSON accepted makes a sheet that reads as itself.
// A fault is told at the first value that does not come back.
bool reads_back(Reader& r, const std::string& where, const Character& c) {
  // The stream reads straight from this text, which must stay in place and unchanged until
  // fclose().
  std::string text;
  write_text(c, text);
  std::FILE* stream = fmemopen(text.data(), text.size(), "r");
  if (stream == nullptr) return r.fail(where, "out of memory");
  LineReader in(stream, "its sheet");
  Character back;
  const bool read = read_text(in, back);
  std::fclose(stream);
  // Both are needed: a sheet may read without error and still give other values, for instance when
  // a text looks like a different line of the format.
  if (read && back == c) return true;
  // A sheet that failed to read leaves `back` filled only as far as the reader got, so the first
  // difference points at or near the value that stopped it.
  const std::string place = where + first_difference(c, back);
  if (!read)
    return r.fail(place, "the sheet these values make cannot be read back (" +
                             in.error() + ")");
  return r.fail(place, "the sheet these values make reads this value back "
                       "otherwise");
}

// --- The character -----------------------------------------------------------

bool read_character(Reader& r, const std::string& where, Character& c) {
  if (r.in().peek() != Kind::object)
    return r.fail(where, "expected a character object");
  c = Character{};
  Names names;
  describe_character(names, c);
  Reading g{r, {}, {}, nullptr};
  Seen seen;
  g.members = &seen;
  if (!r.object(where, names.all, seen, [&](std::size_t i, const std::string& w) {
        ReadOne one(g, i, w, nullptr, true);
        describe_character(one, c);
        return one.ok;
      }))
    return false;
  // The members that tell what the rest must be come first.
  const Member format = field::format, version = field::version;
  if (!seen.has(format.name))
    return r.fail(at(where, format.name), "expected " + expected(format, kFormatName));
  if (!seen.has(version.name))
    return r.fail(at(where, version.name),
                  "expected " + expected(version, kFormatVersion));
  if (!r.require(where, seen, std::span(names.all).first(field::program + 1)))
    return false;
  const bool synthra = c.program == Program::synthra;
  auto of_synthra = [&](std::string_view name) {
    return std::find(names.synthra_only.begin(), names.synthra_only.end(),
                     name) != names.synthra_only.end();
  };
  std::vector<std::string_view> both;
  for (std::string_view name : names.required)
    if (!of_synthra(name)) both.push_back(name);
  if (!synthra)
    for (std::string_view name : names.synthra_only)
      if (seen.has(name))
        return r.fail(where, "unexpected member \"" + std::string(name) + "\"");
  if (!r.require(where, seen, both) ||
      (synthra && !r.require(where, seen, names.synthra_only)))
    return false;
  if (synthra) {
    const bool long_names = c.names == SkillNames::long_names;
    const std::string skills = at(where, F(field::skills));
    if (c.skills.empty())
      return r.fail(skills, "expected at least one skill");
    for (std::size_t i = 0; i < c.skills.size(); ++i) {
      if (g.described[i] != long_names)
        return r.fail(at(skills, i),
                      long_names ? "expected a member \"description\""
                                 : "unexpected member \"description\"");
      if (!fits_column(r, at(skills, i), c.skills[i], long_names)) return false;
    }
  }
  const long long age = kFirstAge + static_cast<long long>(c.history.size());
  int unused = 0;
  if (!r.integer_in(at(where, F(field::age)), g.age, unused, age, age))
    return false;
  return reads_back(r, where, c);
}

}  // namespace

// Characters are handed to `each` one at a time as they pass, and only one is held in memory. When
// a later entry fails, the earlier ones have been delivered already, so a false result does not
// mean that `each` was not called.
bool read_json(std::FILE* stream, const std::string& name,
               const std::function<void(const Character&)>& each,
               std::string& error, const std::function<void()>& on_array) {
  JsonPull in(stream);
  if (in.empty()) {
    error = name + ": empty input";
    return false;
  }
  Reader r(in, name);
  auto failed = [&] {
    error = r.error();
    return false;
  };
  // What starts with white space is taken for JSON: say so when it is not.
  const std::string start = in.place();  // after the white space
  const Kind first = in.peek();
  if (first != Kind::object && first != Kind::array) {
    error = name + start +
            ": not a synthra or fateline sheet, nor synthra-sheet JSON: "
            "expected a character object or an array of them";
    return false;
  }
  if (first == Kind::array) {
    // Called once and before any character, so the caller knows that a list is coming even when
    // the list turns out to be empty or faulty.
    if (on_array) on_array();
    in.begin_array();
    std::size_t index = 0;
    while (in.next_entry()) {
      Character c;
      // Each entry's pointer begins with its index, as in "/0/money", while a lone character below
      // has none and gives "/money".
      if (!read_character(r, at("", index), c)) return failed();
      each(c);
      ++index;
    }
    // The loop ends in the same way at the closing bracket and on a syntax error, so the error is
    // looked for before an index of 0 is taken for an empty array.
    if (in.failed()) return failed();
    if (index == 0) {
      error = name + ": an empty array: expected at least one character";
      return false;
    }
  } else {
    Character c;
    if (!read_character(r, "", c)) return failed();
    each(c);
  }
  // Anything but white space after the document makes the result false, although its characters
  // have been delivered by then.
  return in.at_end() || failed();
}

}  // namespace sheet
