/*
 * Parses JSON into a shared document and hands out light nodes that point into it. Each step down,
 * by key or index, checks the kind of the current value and extends the field path, so a failure
 * deep inside can name its exact place. The `As` conversions check the kind before they read, and
 * the vector and colour ones build on the simpler ones.
 */
#include "engine/core/data_node.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"

namespace brumax {
namespace {

using Json = nlohmann::ordered_json;

const Json& JsonOf(const void* value) { return *static_cast<const Json*>(value); }

}  // namespace

struct DataNode::Document {
  std::string file;
  Json root;
};

// `value` points into the document's tree, so every node shares ownership of the document; a node
// stays usable after the one it came from is gone.
DataNode::DataNode(std::shared_ptr<const Document> document, const void* value, std::string field)
    : document(std::move(document)), value(value), field(std::move(field)) {}

DataNode DataNode::Load(std::string_view assetName) {
  // A file that fails to load throws before it is stored, so the next `Load` reads it again.
  static std::map<std::string, DataNode, std::less<>> loaded;
  if (auto found = loaded.find(assetName); found != loaded.end()) return found->second;
  return loaded.emplace(assetName, Parse(Assets::Read(assetName), assetName)).first->second;
}

DataNode DataNode::Parse(std::string_view text, std::string_view fileName) {
  try {
    auto document = std::make_shared<Document>();
    document->file = fileName;
    document->root = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    // The pointer is taken only after parsing, from the tree in its final place on the heap, which
    // must not change from here on.
    return {document, &document->root, ""};
  } catch (const Json::exception& failure) {
    throw AssetError(fileName, "", failure.what());
  }
}

void DataNode::Fail(std::string_view problem) const {
  throw AssetError(document->file, field, problem);
}

bool DataNode::IsNumber() const { return JsonOf(value).is_number(); }
bool DataNode::IsText() const { return JsonOf(value).is_string(); }
bool DataNode::IsList() const { return JsonOf(value).is_array(); }
bool DataNode::IsObject() const { return JsonOf(value).is_object(); }

bool DataNode::Has(std::string_view key) const {
  if (!IsObject()) Fail("must be an object");
  return JsonOf(value).contains(key);
}

DataNode DataNode::operator[](std::string_view key) const {
  // Below `monsters[2]` the key `speed` gives `monsters[2].speed`; at the root, whose field is
  // empty, it is just `speed`.
  std::string path = field.empty() ? std::string(key) : fmt::format("{}.{}", field, key);
  // Thrown directly, since `Fail` would name the parent rather than the absent key.
  if (!Has(key)) throw AssetError(document->file, path, "is missing");
  return {document, &*JsonOf(value).find(key), std::move(path)};
}

size_t DataNode::Size() const {
  if (!IsList()) Fail("must be a list");
  return JsonOf(value).size();
}

DataNode DataNode::At(size_t index) const {
  // `Size` rejects anything but a list first. Asking for index 2 of a shorter list reports that it
  // needs at least 3 entries.
  if (index >= Size()) Fail(fmt::format("must have at least {} entries", index + 1));
  return {document, &JsonOf(value)[index], fmt::format("{}[{}]", field, index)};
}

std::vector<DataNode> DataNode::Items() const {
  std::vector<DataNode> items;
  for (size_t i = 0; i < Size(); ++i) items.push_back(At(i));
  return items;
}

std::vector<DataNode> DataNode::Items(std::string_view key) const {
  // Only an absent key gives an empty list; one that is present but holds something else still
  // fails.
  return Has(key) ? (*this)[key].Items() : std::vector<DataNode>();
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
  if (!IsObject()) Fail("must be an object");
  std::vector<std::pair<std::string, DataNode>> members;
  for (const auto& item : JsonOf(value).items()) {
    members.emplace_back(item.key(), (*this)[item.key()]);
  }
  return members;
}

int DataNode::IndexIn(std::initializer_list<std::string_view> names) const {
  const auto* found = std::ranges::find(names, As<std::string>());
  if (found == names.end()) Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
  return int(found - names.begin());
}

template <>
bool DataNode::As() const {
  if (!JsonOf(value).is_boolean()) Fail("must be true or false");
  return JsonOf(value).get<bool>();
}

template <>
int DataNode::As() const {
  // A number written as 3.0 is stored as floating point, so it is refused here, though `As<float>`
  // takes both forms.
  if (!JsonOf(value).is_number_integer()) Fail("must be a whole number");
  return JsonOf(value).get<int>();
}

template <>
float DataNode::As() const {
  if (!IsNumber()) Fail("must be a number");
  return JsonOf(value).get<float>();
}

template <>
std::string DataNode::As() const {
  if (!IsText()) Fail("must be a text");
  return JsonOf(value).get<std::string>();
}

template <>
Vec2 DataNode::As() const {
  // Entries after the second are ignored, which lets `Vec3` use this for its first two.
  return {At(0).As<float>(), At(1).As<float>()};
}

template <>
Vec3 DataNode::As() const {
  return {As<Vec2>(), Size() > 2 ? At(2).As<float>() : 0.f};
}

template <>
Color DataNode::As() const {
  const auto text = As<std::string>();
  const char* end = text.data() + text.size();
  unsigned digits = 0;
  // Comparing `ptr` with the end refuses a stray character anywhere: `#12g456` stops at the g.
  // Eight digits still fit the 32 bits of `digits`.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
    Fail("must be a colour, #rrggbb or #rrggbbaa");
  }
  // For `#ff800080` the shift leaves ff8000 as the colour, and the low byte, 128, becomes an alpha
  // of about 0.5.
  return text.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, float(digits & 255) / 255);
}

}  // namespace brumax
