#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brumax::bake {

// A rectangle in SVG pixels, y down.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

// An element's start tag, and where the whole element lies in the document's text.
struct SvgElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  size_t begin = 0, end = 0;

  std::string Text(const std::string& attribute) const;
  // Empty when the attribute is absent; throws unless it holds exactly `count` numbers.
  std::vector<double> Numbers(const std::string& attribute, size_t count) const;
  std::optional<Box> BoxOf(const std::string& attribute) const;
};

// Just enough XML to cut a drawing into its top-level groups; the rasteriser checks the rest.
class SvgDocument {
 public:
  explicit SvgDocument(std::string source);

  const SvgElement& Root() const { return root; }
  // The top-level groups that have an id, in document order.
  const std::vector<SvgElement>& Parts() const { return parts; }
  Box Canvas() const;

  // A document that shows `view` and nothing else. With a part, the other parts are hidden, but
  // can still be referred to.
  std::string Excerpt(const Box& view, const SvgElement* part) const;

 private:
  std::string text;
  SvgElement root;
  size_t bodyBegin = 0;
  std::vector<SvgElement> parts;
};

// Replaces "#rrggbb" colours all at once, so that two colours can swap. Case doesn't matter.
std::string Recolour(const std::string& svg, const std::map<std::string, std::string>& colours);

}  // namespace brumax::bake
