// Assets by key, where a key may stand for a weighted choice. "Nothing" is a default-made T.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/template.h"

namespace brumax {
class Particle;
}

namespace brumax::Tamsel::AssetBank {

template <typename T>
struct AssetInGroup {
  // A weight; those of a group needn't add up to 1.
  float Chance = 0;
  T Asset{};
};

template <typename T>
struct AssetWithID {
  std::string Key;
  // Of a plain entry, or of a group without members.
  T Asset{};
  // A note for designers.
  std::string Info;
  bool IsGroup = false;
  std::vector<AssetInGroup<T>> GroupAsset;
  // For an editor's display.
  bool ShowFoldOut = false;
};

template <typename T>
class AssetBank {
 public:
  std::string name;
  std::vector<AssetWithID<T>> _valueList;

  // From the first entry with that key. If there is none, logs an error and gives nothing.
  T GetAsset(std::string_view key) const {
    for (const AssetWithID<T>& entry : _valueList) {
      if (entry.Key != key) continue;
      return entry.IsGroup && !entry.GroupAsset.empty() ? Draw(entry.GroupAsset) : entry.Asset;
    }
    Log::Error("Asset with ID: {} not found in {}", key, name);
    return {};
  }

  std::vector<T> GetAssets(const std::vector<std::string>& keys) const {
    std::vector<T> assets;
    for (const std::string& key : keys) assets.push_back(GetAsset(key));
    return assets;
  }

  // Any entry's own `Asset`; groups are not looked into.
  T GetRandomAsset() const { return _valueList.empty() ? T{} : Random::Pick(_valueList).Asset; }

 private:
  static const T& Draw(const std::vector<AssetInGroup<T>>& members) {
    float total = 0, sum = 0;
    for (const auto& member : members) total += member.Chance;
    const float drawn = Random::Range(0.f, total);
    for (const auto& member : members) {
      sum += member.Chance;
      if (drawn <= sum) return member.Asset;
    }
    return members.front().Asset;
  }
};

using AudioBank = AssetBank<AudioClip>;
using GameObjectBank = AssetBank<Template>;
using ParticleBank = AssetBank<TemplateOf<Particle>>;

}  // namespace brumax::Tamsel::AssetBank

namespace brumax {
using namespace Tamsel::AssetBank;
}
