// Draws a rig's clips as a sheet of poses, or several figures side by side. See docs/rigs.md.
#include <fmt/core.h>

#include "poses/sheet.h"

namespace brumax {
namespace {

constexpr char kUsage[] =
    "usage: poses RIG OUT.png [CLIP...] [--frames N] [--scale S] [--skin SHEET]\n"
    "       poses --cast OUT.png RIG[=SKIN][:CLIP[@SECONDS]]... [--scale S]\n";

struct Options {
  std::vector<std::string> words;
  std::string skin;
  int frames = 8;
  // Without one, each clip is made to fit a row.
  float scale = 0;
};

// Without a clip the figure keeps the base pose. Solve fills `placed`, which Bounds then measures,
// so their order matters.
Sheet::Cell Strike(const Rig& rig, std::shared_ptr<RigDrawing> drawing, const Clip* clip,
                   float time) {
  Sheet::Cell cell{&rig, std::move(drawing)};
  Pose pose = rig.clips.base;
  if (clip) clip->Sample(time, clip->loop, rig.clips.lags, pose);
  rig.Solve(pose, cell.placed);
  cell.room = cell.drawing->Bounds(cell.placed);
  return cell;
}

// Evenly spaced, except that the frame nearest to each mark is moved onto it.
std::vector<float> FrameTimes(const Clip& clip, int frames) {
  // A loop's end is its start, so it isn't drawn twice: 8 frames of a 1.6 s loop are 0.2 s apart
  // and stop at 1.4. A clip that doesn't loop includes its end, so 8 frames of 1.4 s are also 0.2
  // s apart.
  const float spacing = clip.length / float(clip.loop ? frames : frames - 1);
  std::vector<float> times(frames);
  for (int i = 0; i < frames; ++i) times[i] = float(i) * spacing;
  for (const Clip::Mark& mark : clip.marks) {
    // At a spacing of 0.2 a mark at 0.45 goes to frame 2, whose time changes from 0.4 to 0.45. A
    // mark close to a loop's end can round to `frames`, hence the limit. If two marks share a
    // frame, the later in the list wins.
    times[std::min(int(std::lround(mark.time / spacing)), frames - 1)] = mark.time;
  }
  return times;
}

void AddClip(Sheet& sheet, const Rig& rig, const Clip& clip, const Options& options) {
  const auto drawing = std::make_shared<RigDrawing>(rig, options.skin);
  std::vector<Sheet::Cell> cells;
  float units = 0;
  for (float time : FrameTimes(clip, options.frames)) {
    Sheet::Cell cell = Strike(rig, drawing, &clip, time);
    cell.showAnchors = true;
    cell.caption = cells.empty() ? clip.name : fmt::format("{:.2f}", time);
    if (cells.empty() && rig.HasBox("body")) cell.boxes.push_back(rig.GetBox("body"));
    for (const Clip::Mark& mark : clip.marks) {
      // Comparing floats exactly works here because FrameTimes copied the mark's own time into the
      // list.
      if (mark.time != time) continue;
      cell.caption += " " + mark.name;
      cell.marked = true;
      if (mark.name == "hit" && rig.HasBox(clip.name)) cell.boxes.push_back(rig.GetBox(clip.name));
    }
    units += cell.room.Size().x;
    cells.push_back(std::move(cell));
  }
  // A row of n cells has n + 1 gaps, so 8 cells leave 2000 - 90 = 1910 pixels for the figures. The
  // fitting scale only shrinks: a short clip stays at 1.
  const float room = Sheet::kWidest - Sheet::kGap * float(cells.size() + 1);
  const float fitting = std::min(1.f, room / (units * kPixelsPerUnit));
  sheet.AddRow(std::move(cells), options.scale > 0 ? options.scale : fitting);
}

// Takes what follows `sign` off the end of `text`.
std::string SplitOff(std::string& text, char sign) {
  const size_t at = text.find(sign);
  // Without the sign `text` stays whole and the tail is empty, which callers take as "not given".
  if (at == text.npos) return {};
  std::string tail = text.substr(at + 1);
  text.resize(at);
  return tail;
}

Sheet::Cell CastMember(std::string name) {
  const std::string time = SplitOff(name, '@'), clip = SplitOff(name, ':');
  const std::string skin = SplitOff(name, '=');
  const Rig& rig = Rig::Get(name);
  Sheet::Cell cell =
      Strike(rig, std::make_shared<RigDrawing>(rig, skin),
             clip.empty() ? nullptr : &rig.GetClip(clip), time.empty() ? 0 : std::stof(time));
  // Only what follows the first slash is shown. Without a slash, npos + 1 wraps to 0 and the whole
  // skin is kept.
  cell.caption = skin.empty() ? name : skin.substr(skin.find('/') + 1);
  return cell;
}

Options ReadOptions(int count, char** arguments) {
  Options options;
  for (int i = 1; i < count; ++i) {
    const std::string word = arguments[i];
    if (word == "--frames" && i + 1 < count) {
      // FrameTimes divides by frames - 1 for a clip that doesn't loop, so one frame would divide
      // by zero.
      options.frames = std::max(2, std::stoi(arguments[++i]));
    } else if (word == "--scale" && i + 1 < count) {
      options.scale = std::stof(arguments[++i]);
    } else if (word == "--skin" && i + 1 < count) {
      options.skin = arguments[++i];
    } else {
      options.words.push_back(word);
    }
  }
  return options;
}

int Run(const Options& options) {
  const auto& words = options.words;
  const bool cast = !words.empty() && words[0] == "--cast";
  if (words.size() < (cast ? 3 : 2)) {
    fmt::print(stderr, kUsage);
    return 2;
  }
  // Declared before `sheet`, so it outlives the sheet and is still there when Draw captures the
  // picture.
  const Display display("poses", 1, 1, /*headless=*/true);
  // In both forms words[1] is the output, and the clips or cast members follow it.
  const std::span names(words.begin() + 2, words.end());
  Sheet sheet;
  if (cast) {
    std::vector<Sheet::Cell> cells;
    for (const std::string& name : names) cells.push_back(CastMember(name));
    sheet.AddRow(std::move(cells), options.scale > 0 ? options.scale : 1);
  } else {
    const Rig& rig = Rig::Get(words[0]);
    for (const std::string& name : names) AddClip(sheet, rig, rig.GetClip(name), options);
    if (names.empty()) {
      for (const Clip& clip : rig.clips.clips) AddClip(sheet, rig, clip, options);
    }
  }
  sheet.Draw().Save(words[1]);
  return 0;
}

}  // namespace
}  // namespace brumax

int main(int count, char** arguments) {
  try {
    return brumax::Run(brumax::ReadOptions(count, arguments));
  } catch (const std::exception& failure) {
    fmt::print(stderr, "poses: {}\n", failure.what());
    return 1;
  }
}
