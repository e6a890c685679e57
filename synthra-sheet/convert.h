// The conversion of a run: every input read, in turn, into characters, and
// every character written in the format asked for.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "character.h"

namespace sheet {

// The output's form: JSON, the sheet text, a printable page of full sheets
// or of compact cards, or an actor file for Foundry VTT.
enum class Format { json, text, html, cards, foundry };

// Receives each character of a run in order and writes it in its format;
// `end` completes the output. What they write waits here until taken.
class Writer {
 public:
  virtual ~Writer() = default;
  // `name` is the character's name where the format prints one (a printed
  // sheet's or card's Handle line); empty leaves a blank to write it on.
  virtual void add(const Character& character, std::string_view name) = 0;
  virtual void end() = 0;
  // Told that an input held an array. Only JSON's shape follows from it
  // (the output is then an array too), so the other formats ignore it.
  virtual void hold_array() {}
  // Told that the next input starts, and the name it gives its characters
  // where a format names them after their input (a module's actors).
  virtual void start_input(std::string /*name*/) {}
  // Why end() wrote nothing, when it could not; empty when it wrote.
  virtual std::string error() const { return ""; }
  // The text written and not yet taken.
  const std::string& pending() const { return buffer_; }
  // Forgets the pending text, once the caller has written it out.
  void clear_pending() { buffer_.clear(); }

 protected:
  std::string buffer_;
};

// A writer of `format`; `several` when the run has more than one input, so
// JSON is an array whatever each input holds. `name` names the actor of a
// Foundry VTT file, which holds one character.
std::unique_ptr<Writer> make_writer(Format format, bool several,
                                    const std::string& name = "");

// True when an input that begins with the byte `first` is JSON (an object
// or an array, perhaps after white space); any other input is text sheets.
bool is_json_start(int first);

// Reads every character of one input, a text sheet (one or more, one after
// the other) or JSON (an object or an array of them), and hands each to
// `each` in order; false with one message in `error` on the first fault.
// `on_array` is told, before any character, when the input is a JSON
// array.
bool read_input(std::FILE* stream, const std::string& name,
                const std::function<void(const Character&)>& each,
                std::string& error,
                const std::function<void()>& on_array = {});

}  // namespace sheet
