#include "toolkit/tween/zestor_core.h"

#include <cxxabi.h>

#include <cstdlib>
#include <glm/ext/quaternion_common.hpp>

#include "engine/storage/culture.h"
#include "engine/ui/controls/scroll_view.h"

namespace brumax::Tamsel::Zestor {
namespace {

// Texts are UTF-8 but measured in 16-bit units. This is what a byte adds to the measure.
int UnitsOf(unsigned char byte) { return byte >= 0xF0 ? 2 : (byte & 0xC0) != 0x80; }

int UnitLength(std::string_view text) {
  int length = 0;
  for (char byte : text) length += UnitsOf(byte);
  return length;
}

// The whole characters among the first `units`.
std::string Head(const std::string& text, int units) {
  size_t end = 0;
  while (end < text.size() && (units -= UnitsOf(text[end])) >= 0) ++end;
  return text.substr(0, end);
}

}  // namespace

Quat ZestorCore::SubtractQuaternion(Quat a, Quat b) { return glm::inverse(a) * b; }

Quat ZestorCore::BlendRotations(Quat from, Quat to, float fraction) {
  // A rotation has two signs; blend towards the nearer.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(from * (1 - fraction) + to * fraction);
}

std::string ZestorCore::BlendTexts(const std::string& from, const std::string& to,
                                   TextAnimationMode mode, float fraction) {
  const int oldLength = UnitLength(from), removed = int(fraction * float(oldLength));
  std::string shown = Head(to, int(fraction * float(UnitLength(to))));
  switch (mode) {
    case TextAnimationMode::ClearOldText:
      return Head(from, oldLength - removed) + shown;
    case TextAnimationMode::AppendNewText:
      return from + shown;
    case TextAnimationMode::ReplaceText:
      return shown;
  }
  return {};
}

float ZestorCore::TextToFloat(const std::string& text) {
  const auto number = ParseFloat(text);
  if (!number) Log::Error("Cannot convert {} to float", text);
  return number.value_or(0);
}

Vec2 ZestorCore::GetSnapToPositionToBringChildIntoView(ScrollView& scrollRect,
                                                       const Transform& child) {
  scrollRect.StopMovement();
  RectOf(scrollRect).LayOut();
  // The view is its own viewport, so there is no offset between the two to add.
  return {-child.LocalPosition().x, 0};
}

std::string ZestorCore::NameOfType(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

}  // namespace brumax::Tamsel::Zestor
