/*
 * Handles an SVG as text rather than as a tree. One pass over the tags notes where the root and
 * its direct <g id> children begin and end, and an excerpt is spliced together from those ranges.
 * Attribute values stay exactly as written, entities included, so that they can be copied out
 * again. Recolouring needs no parsing and works on the bare source.
 */
#include "svg_document.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace brumax::bake {
namespace {

constexpr char kSpace[] = " \t\r\n";

// Every search whose result is used in arithmetic goes through here: npos + 1 would wrap to 0 and
// send the scan back to the start.
size_t Found(size_t position) {
  if (position == std::string::npos) throw std::runtime_error("the XML ends inside a tag");
  return position;
}

// Reads the start tag at `at`; the element's `end` is left just behind that tag.
SvgElement ReadStartTag(const std::string& text, size_t at) {
  SvgElement element;
  element.begin = at;
  size_t cursor = Found(text.find_first_of(" \t\r\n/>", at));
  element.name = text.substr(at + 1, cursor - at - 1);
  while (true) {
    cursor = Found(text.find_first_not_of(kSpace, cursor));
    // Quoted values are stepped over whole, so a '/' or '>' inside one never ends the tag.
    if (text[cursor] == '/' || text[cursor] == '>') break;
    const size_t nameEnd = Found(text.find_first_of(" \t\r\n=", cursor));
    const size_t open = Found(text.find_first_of("\"'", nameEnd));
    // Only the quote that opened the value closes it; the other kind may stand inside.
    const size_t close = Found(text.find(text[open], open + 1));
    element.attributes[text.substr(cursor, nameEnd - cursor)] =
        text.substr(open + 1, close - open - 1);
    cursor = close + 1;
  }
  element.end = Found(text.find('>', cursor)) + 1;
  return element;
}

// The end of the comment, character data or declaration at `at`, if there is one.
std::optional<size_t> SkipNonElement(const std::string& text, size_t at) {
  // The position returned is that of the terminator, not behind it. That is enough, as the caller
  // looks for the next '<' and a terminator holds none. Comments and character data come before
  // the general case because they may contain '>'.
  if (text.compare(at, 4, "<!--") == 0) return Found(text.find("-->", at));
  if (text.compare(at, 9, "<![CDATA[") == 0) return Found(text.find("]]>", at));
  if (text[at + 1] == '!' || text[at + 1] == '?') return Found(text.find('>', at));
  return std::nullopt;
}

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string SvgElement::Text(const std::string& attribute) const {
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? "" : found->second;
}

// Empty if the attribute is absent; one that is present with another count of numbers throws, even
// if it is blank. Commas count as spaces, so "1,2 3" gives three numbers.
std::vector<double> SvgElement::Numbers(const std::string& attribute, size_t count) const {
  if (!attributes.contains(attribute)) return {};
  std::string value = Text(attribute);
  std::replace(value.begin(), value.end(), ',', ' ');
  std::istringstream in(value);
  std::vector<double> numbers;
  for (double number; in >> number;) numbers.push_back(number);
  if (numbers.size() != count) {
    throw std::runtime_error("<" + name + " id=\"" + Text("id") + "\">: " + attribute + " needs " +
                             std::to_string(count) + " number(s)");
  }
  return numbers;
}

std::optional<Box> SvgElement::BoxOf(const std::string& attribute) const {
  const auto n = Numbers(attribute, 4);
  if (n.empty()) return std::nullopt;
  if (n[2] <= 0 || n[3] <= 0) throw std::runtime_error(attribute + " has no area");
  return Box{n[0], n[1], n[2], n[3]};
}

SvgDocument::SvgDocument(std::string source) : text(std::move(source)) {
  int depth = 0;
  bool inPart = false;
  for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at)) {
    if (const auto end = SkipNonElement(text, at)) {
      at = *end;
    } else if (text[at + 1] == '/') {
      at = Found(text.find('>', at)) + 1;
      // Back at depth 1, the tag just closed belongs to a direct child of the root; `inPart` tells
      // whether that child was recorded. A self-closing part keeps the end of its start tag.
      if (--depth == 1 && inPart) parts.back().end = at;
    } else {
      SvgElement element = ReadStartTag(text, at);
      at = element.end;
      if (depth == 0) {
        root = element;
        bodyBegin = at;
      } else if (depth == 1) {
        inPart = element.name == "g" && element.attributes.contains("id");
        if (inPart) parts.push_back(element);
      }
      // `at` is just behind the '>', so two back is the '/' of a self-closing tag, which opens no
      // level.
      if (text[at - 2] != '/') ++depth;
    }
  }
  if (root.name != "svg") throw std::runtime_error("the root element is not <svg>");
  if (depth != 0) throw std::runtime_error("start and end tags don't pair up");
}

Box SvgDocument::Canvas() const {
  if (const auto view = root.BoxOf("viewBox")) return *view;
  const auto width = root.Numbers("width", 1), height = root.Numbers("height", 1);
  if (width.empty() || height.empty()) throw std::runtime_error("<svg> needs a viewBox");
  return {0, 0, width[0], height[0]};
}

// `part` must point into this document's own `parts`, as it is told from the others by address.
// With none, nothing is hidden.
std::string SvgDocument::Excerpt(const Box& view, const SvgElement* part) const {
  std::ostringstream out;
  // The default of six digits would turn 1234.567 into 1234.57 and shift the view.
  out.precision(10);
  out << text.substr(0, root.begin) << "<svg preserveAspectRatio='none' viewBox='" << view.x << ' '
      << view.y << ' ' << view.width << ' ' << view.height << "'";
  for (const auto& [name, value] : root.attributes) {
    if (name == "viewBox" || name == "width" || name == "height" || name == "preserveAspectRatio") {
      continue;
    }
    // A value can't hold both kinds of quote, since it ended at the first one like its opening
    // quote.
    const char quote = value.find('"') == std::string::npos ? '"' : '\'';
    out << ' ' << name << '=' << quote << value << quote;
  }
  out << '>';
  size_t copied = bodyBegin;
  for (const SvgElement& other : parts) {
    if (!part || &other == part) continue;
    // Inside <defs> the other parts aren't drawn, but gradients or shapes in them can still be
    // referred to by id.
    out << text.substr(copied, other.begin - copied) << "<defs>"
        << text.substr(other.begin, other.end - other.begin) << "</defs>";
    copied = other.end;
  }
  out << text.substr(copied);
  return out.str();
}

// Finds all places in the untouched source before replacing any, so two colours can be swapped
// without one edit feeding the next. Lowering works byte by byte, which keeps positions the same
// in both strings.
std::string Recolour(const std::string& svg, const std::map<std::string, std::string>& colours) {
  constexpr size_t kLength = sizeof("#rrggbb") - 1;
  const std::string lowered = Lowered(svg);
  // Ordered by position, because matches are found colour by colour but the copy below runs front
  // to back. Keys that differ only in case hit the same places, and the later one wins.
  std::map<size_t, std::string> edits;
  for (const auto& [from, to] : colours) {
    if (from.size() != kLength || from[0] != '#') {
      throw std::runtime_error("colours: \"" + from + "\" is not of the form #rrggbb");
    }
    const std::string key = Lowered(from);
    for (size_t at = lowered.find(key); at != std::string::npos; at = lowered.find(key, at + 1)) {
      edits[at] = to;
    }
  }
  std::string result;
  size_t copied = 0;
  for (const auto& [at, to] : edits) {
    result += svg.substr(copied, at - copied) + to;
    // Skips the length of the old colour, so the new text may be of any length.
    copied = at + kLength;
  }
  return result + svg.substr(copied);
}

}  // namespace brumax::bake
