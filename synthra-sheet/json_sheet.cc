/*
 * Turns a character into JSON by passing describe_character a visitor whose methods each write one
 * kind of member. Each method first calls key(), which writes the name or refuses a member marked
 * synthra_only when the character is not synthra's; on refusal the value is skipped as well, so
 * name and value stay paired. Nested objects and lists hand the same visitor back to their
 * callbacks, so one JsonText tracks the nesting throughout.
 */
#include "json_sheet.h"

#include <type_traits>

#include "json_fields.h"
#include "json_text.h"

namespace sheet {

namespace {

// Writes each member of the description as it comes, leaving out those of
// synthra's sheet from fateline's.
class Writing {
 public:
  Writing(JsonText& out, bool synthra) : out_(out), synthra_(synthra) {}

  template <class Value>
  void constant(Member m, const Value& value) {
    if (key(m)) put(value);
  }
  // `years` is an offset, not an age: 0 is written as kFirstAge, 3 as kFirstAge + 3.
  void age(Member m, std::size_t years) {
    if (key(m)) out_.number(kFirstAge + static_cast<int>(years));
  }
  template <class Int>
  void integer(Member m, const Int& value, Bounds) {
    if (key(m)) out_.number(value);
  }
  void text(Member m, const std::string& value, const Text&) {
    if (key(m)) out_.text(value);
  }
  template <class Value, std::size_t N>
  void choice(Member m, const Value& value, const std::string_view (&set)[N]) {
    if (!key(m)) return;
    // An enum's numeric value is its index into the set, so the set must list its texts in the
    // enumerators' order; other values are already text.
    if constexpr (std::is_enum_v<Value>)
      out_.text(set[static_cast<std::size_t>(value)]);
    else
      out_.text(value);
  }
  template <class Int>
  void nullable(Member m, bool present, const Int& value) {
    if (!key(m)) return;
    if (present)
      out_.number(value);
    else
      out_.null();
  }
  template <class Members>
  void object(Member m, Members members) {
    if (!key(m)) return;
    out_.open_object();
    members(*this);
    out_.close_object();
  }
  template <class Items, class Element>
  void objects(Member m, const Items& items, std::size_t, Element element) {
    if (!key(m)) return;
    out_.open_array();
    for (std::size_t k = 0; k < items.size(); ++k) {
      out_.open_object();
      element(*this, items[k], k);
      out_.close_object();
    }
    out_.close_array();
  }
  template <class Items>
  void texts(Member m, const Items& items, std::size_t, const Text&) {
    if (!key(m)) return;
    out_.open_array();
    for (const std::string& item : items) out_.text(item);
    out_.close_array();
  }
  template <class Members>
  void nature(Member m, bool present, Members members) {
    if (!key(m)) return;
    if (present) {
      out_.open_object();
      members(*this);
      out_.close_object();
    } else {
      // An absent nature is written as false rather than left out, so a reader can tell "not one"
      // from a member this sheet lacks.
      out_.boolean(false);
    }
  }
  // Writes no name of its own: the callback's members land in the object already open.
  template <class Members>
  void when(bool present, Members members) {
    if (present) members();
  }
  template <class Members>
  void when(Described described, Members members) {
    when(described.names == SkillNames::long_names, members);
  }

 private:
  // Starts the member: false when this sheet has none.
  bool key(Member m) {
    if (m.synthra_only && !synthra_) return false;
    out_.key(m.name);
    return true;
  }
  void put(std::string_view text) { out_.text(text); }
  void put(int number) { out_.number(number); }

  JsonText& out_;
  bool synthra_;
};

}  // namespace

void write_json(const Character& c, int depth, std::string& text) {
  JsonText out(text, depth);
  Writing writing(out, c.program == Program::synthra);
  out.open_object();
  describe_character(writing, c);
  out.close_object();
}

}  // namespace sheet
