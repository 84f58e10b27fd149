/*
 * Turns the poses and clips of an asset into a ClipSet. ReadClips lays the base pose first, since
 * ReadKeys begins each clip from a copy of it; Read then gathers a clip's keys, marks, waves and
 * steps. Poses are built by overwriting, with Write touching only the channels it is given. The
 * set's targets have to be added beforehand, because Matching resolves names to indices into them.
 */
#include "engine/anim/clip.h"
#include "engine/anim/reading.h"
#include "engine/render/sprite.h"

namespace brumax {
namespace {

using enum Channels::Channel;

constexpr int kDeepestPose = 16;
constexpr float kForever = 1e9f;

// "s" stands for both scales.
std::vector<int> ChannelsNamed(std::string_view name) {
  // The position found is the result, so the order has to be that of the enum: "sy" is found at 4
  // and must be kScaleY.
  static constexpr std::string_view kNames[kCount] = {"x", "y", "r", "sx", "sy", "a", "ik", "on"};
  if (name == "s") return {kScaleX, kScaleY};
  const auto* found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) return {};
  return {int(found - kNames)};
}

// A bare number is an angle, a list is x, y and perhaps an angle, and an object names its
// channels. Channels left out keep what an earlier layer gave them: [3, 4] moves a target and
// leaves its angle alone.
void Write(const DataNode& value, Channels& channels) {
  if (value.IsNumber()) {
    channels[kAngle] = value.As<float>();
  } else if (value.IsList()) {
    channels[kX] = value.At(0).As<float>();
    channels[kY] = value.At(1).As<float>();
    if (value.Size() > 2) channels[kAngle] = value.At(2).As<float>();
  } else {
    for (const auto& [name, number] : value.Members()) {
      const auto named = ChannelsNamed(name);
      if (named.empty()) number.Fail("is not a channel");
      for (int i : named) channels[i] = i == kOn ? float(number.As<bool>()) : number.As<float>();
    }
  }
}

class ClipReader {
 public:
  ClipReader(const ClipSet& set, const DataNode& file) : set(set), file(file) {}

  // Lays the poses that `node` starts from over `pose`, then its own patterns, then its own names.
  void Apply(const DataNode& node, Pose& pose, const Pose* previous = nullptr,
             int depth = 0) const {
    ApplyNamed(node, pose, previous, depth);
    const auto members = node.Members();
    // With "arm*" and "armUpper" both given, the pattern is written in the first round and the
    // exact name over it in the second, whichever comes first in the file.
    for (const bool patterns : {true, false}) {
      for (const auto& [name, value] : members) {
        if (name == "pose" || name == "t" || name == "ease" || name == "mark") continue;
        if (name.ends_with('*') != patterns) continue;
        for (int target : Matching(name, value)) Write(value, pose[target]);
      }
    }
  }

  Clip Read(const std::string& name, const DataNode& node) const {
    AllowOnly(node, {"length", "loop", "speed", "pose", "keys", "marks", "waves", "steps"});
    Clip clip{.name = name,
              .length = node.Get<float>("length"),
              .loop = node.Get("loop", false),
              .speed = node.Get("speed", 0.f)};
    // MarkCues divides by the length, so 0 must not get through.
    if (clip.length <= 0) node["length"].Fail("must be above 0");
    ReadKeys(node, clip);
    for (const auto& [mark, times] : MembersOf(node, "marks")) {
      for (const DataNode& time : OneOrMany(times)) {
        clip.marks.push_back({mark, TimeIn(clip, time)});
      }
    }
    for (const DataNode& wave : node.Items("waves")) ReadWave(wave, clip);
    for (const auto& [foot, step] : MembersOf(node, "steps")) ReadStep(foot, step, clip);
    // Marks were gathered from keys, the list and steps in turn, while playback searches them by
    // time. Stable, so marks at one moment keep the order they were read in.
    std::ranges::stable_sort(clip.marks, {}, &Clip::Mark::time);
    return clip;
  }

 private:
  static float TimeIn(const Clip& clip, const DataNode& node) {
    const auto time = node.As<float>();
    if (time < 0 || time > clip.length) node.Fail("must lie within the clip's length");
    return time;
  }

  // In name order.
  std::vector<int> Matching(std::string_view pattern, const DataNode& where) const {
    std::vector<int> found;
    for (int i = 0; i < int(set.targets.size()); ++i) {
      const std::string& name = set.targets[i];
      if (pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1))
                                 : name == pattern) {
        found.push_back(i);
      }
    }
    if (found.empty()) where.Fail("names no bone or object");
    // Targets are stored with a bone after those it depends on; sorting gives ReadWave an order
    // that follows names alone. It compares text, so "tail10" comes before "tail2".
    std::ranges::sort(found, {}, [this](int i) { return std::string_view(set.targets[i]); });
    return found;
  }

  void ApplyNamed(const DataNode& node, Pose& pose, const Pose* previous, int depth) const {
    for (const DataNode& reference : OneOrMany(node, "pose")) {
      const auto name = reference.As<std::string>();
      // Replaces all that was laid so far, so poses listed before "previous" are lost. In the
      // first key, or inside a named pose, the word is looked up like any other pose name.
      if (name == "previous" && previous) {
        pose = *previous;
        continue;
      }
      if (!file.Has("poses") || !file["poses"].Has(name)) reference.Fail("names no pose");
      // A pose that leads back to itself would recurse without end, so references may nest 16 deep
      // and no further.
      if (depth == kDeepestPose) reference.Fail("makes a pose start from itself");
      Apply(file["poses"][name], pose, nullptr, depth + 1);
    }
  }

  void ReadKeys(const DataNode& node, Clip& clip) const {
    // Each key starts from this pose, not from the key before, unless it asks for "previous".
    Pose under = set.base;
    ApplyNamed(node, under, nullptr, 0);
    for (const DataNode& entry : node.Items("keys")) {
      Clip::Key key{TimeIn(clip, entry["t"]), Clip::Arrival::Smooth, under};
      const Clip::Key* previous = clip.keys.empty() ? nullptr : &clip.keys.back();
      if (previous && key.time <= previous->time) entry["t"].Fail("must be after the key before");
      if (entry.Has("ease")) {
        key.arrival = entry["ease"].AsEnum<Clip::Arrival>(
            {"smooth", "linear", "in", "out", "snap", "back", "bounce", "hold"});
      }
      Apply(entry, key.pose, previous ? &previous->pose : nullptr);
      for (const DataNode& mark : OneOrMany(entry, "mark")) {
        clip.marks.push_back({mark.As<std::string>(), key.time});
      }
      clip.keys.push_back(std::move(key));
    }
    // A clip of waves or steps alone still gets a key, so `keys` is never empty.
    if (clip.keys.empty()) clip.keys.push_back({0, Clip::Arrival::Smooth, under});
  }

  void ReadWave(const DataNode& node, Clip& clip) const {
    AllowOnly(node, {"bones", "cycles", "phase", "spread", "during", "x", "y", "r", "s", "sx", "sy",
                     "a"});
    const Vec2 during = node.Get("during", Vec2(-kForever, kForever));
    const float cycles = node.Get("cycles", 1.f), spread = node.Get("spread", 0.f);
    float phase = node.Get("phase", 0.f);
    for (const DataNode& pattern : OneOrMany(node["bones"])) {
      for (int target : Matching(pattern.As<std::string>(), pattern)) {
        for (const auto& [name, amplitude] : node.Members()) {
          for (int channel : ChannelsNamed(name)) {
            clip.waves.push_back(
                {target, channel, amplitude.As<float>(), cycles, phase, during.x, during.y});
          }
        }
        // Runs on across patterns: a phase of 0 and a spread of 0.1 give three bones 0, 0.1 and
        // 0.2.
        phase += spread;
      }
    }
  }

  void ReadStep(const std::string& foot, const DataNode& node, Clip& clip) const {
    AllowOnly(node, {"phase", "stance", "lift", "roll", "mark"});
    const float phase = node.Get("phase", 0.f), stance = node.Get("stance", 0.5f);
    if (phase < 0 || phase > 1) node["phase"].Fail("must be from 0 to 1");
    if (stance <= 0 || stance >= 1) node["stance"].Fail("must be between 0 and 1");
    // What the figure covers during the stance, in the drawing's pixels: speed 2, length 1 and
    // stance 0.5 make 1 unit, or kPixelsPerUnit.
    const float stride = clip.speed * kPixelsPerUnit * clip.length * stance;
    for (int target : Matching(foot, node)) {
      clip.steps.push_back(
          {target, phase, stance, stride, node.Get<float>("lift"), node.Get("roll", 0.f)});
    }
    for (const DataNode& mark : OneOrMany(node, "mark")) {
      clip.marks.push_back({mark.As<std::string>(), phase * clip.length});
    }
  }

  const ClipSet& set;
  const DataNode& file;
};

}  // namespace

void ClipSet::ReadClips(const DataNode& file) {
  const ClipReader reader(*this, file);
  if (file.Has("poses") && file["poses"].Has("base")) reader.Apply(file["poses"]["base"], base);
  for (const auto& [name, node] : MembersOf(file, "clips"))
    clips.push_back(reader.Read(name, node));
}

}  // namespace brumax
