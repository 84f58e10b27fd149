/*
 * Parses a call written as text and passes it to an object's components by name, logging an error
 * when none answers.
 */
#include "engine/anim/named_call.h"

#include <charconv>

namespace brumax {

NamedCall::NamedCall(std::string_view text) : name(text) {
  const size_t open = text.find('(');
  if (open == text.npos || !text.ends_with(')')) return;
  name.resize(open);
  argument.text = text.substr(open + 1, text.size() - open - 2);
  const std::string& given = argument.text;
  // from_chars leaves the number alone when it can't read one, so "true" stays 1 and a word such
  // as "left" stays 0.
  argument.number = given == "true";
  std::from_chars(given.data(), given.data() + given.size(), argument.number);
}

void NamedCall::CheckOn(const GameObject& object) const {
  if (!object.Answers(name)) Log::Error("{}: no component answers {}", object.name, name);
}

void NamedCall::SendTo(GameObject& object) const {
  if (!object.Call(name, argument)) CheckOn(object);
}

}  // namespace brumax
