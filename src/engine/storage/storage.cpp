#include "engine/storage/storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace brumax {
namespace {

namespace fs = std::filesystem;
using Value = Record::Value;

// A commit writes each changed file as a draft beside it, then the plan, which names each file and
// what becomes of it. Once the plan is stored the commit has happened: the drafts are renamed over
// their files, and the plan is removed. Whoever finds a plan finishes it; drafts without one are
// left by a commit that never happened, and are removed.
constexpr char kPlan[] = "commit.json";
constexpr char kLock[] = "commit.lock";
constexpr char kDraft[] = ".new";
constexpr char kGeneration[] = ".old";
constexpr char kReplace[] = "replace", kKeep[] = "keep", kRemove[] = "remove";

// Which file a name holds: a rename gives it a new identity.
struct FileId {
  dev_t device;
  ino_t node;
  off_t size;
  timespec changed;

  bool operator==(const FileId& other) const {
    return device == other.device && node == other.node && size == other.size &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
  }
};

std::optional<FileId> IdOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileId{status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

struct Doc {
  Storage::Codec codec;
  bool keepsGeneration = false;
  bool loaded = false;  // `values` holds what is stored, with this process's changes
  Record stored;        // the file as this process last read or wrote it
  std::optional<FileId> storedId;
  bool exists = false;  // in `values`
  Record values;
  Record seen;  // each member as this process last read or wrote it
  // Each member changed since the last commit, with what was seen of it before.
  std::unordered_map<std::string, std::optional<Value>> changed;
  bool fromEmpty = false;  // what others stored goes too
  bool removed = false;
  std::optional<std::optional<Record>> lastGeneration;

  bool HasChanges() const { return !changed.empty() || fromEmpty || removed; }
};

struct State {
  std::string folder;
  std::map<std::string, Doc, std::less<>> docs;
  int lock = -1;
  bool failing = false;
} state;

// Outlives the folders opened, since it is set as the program starts.
Storage::Merge& Merger() {
  static Storage::Merge merge;
  return merge;
}

std::string PathOf(std::string_view file) { return state.folder + "/" + std::string(file); }

// Holds the folder's lock, which every process takes to commit or to clear up.
struct Locked {
  Locked() {
    if (state.lock >= 0) flock(state.lock, LOCK_EX);
  }
  ~Locked() {
    if (state.lock >= 0) flock(state.lock, LOCK_UN);
  }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;
};

std::optional<Record> Decode(const Doc& doc, const std::string& path) {
  const std::optional<std::string> bytes = files::Read(path);
  if (!bytes) return std::nullopt;
  if (!doc.codec.decode) return Record::Parse(*bytes);
  const std::optional<std::string> json = doc.codec.decode(*bytes);
  return json ? Record::Parse(*json) : std::nullopt;
}

// What the file holds now, and whether it exists. A damaged one is set aside; one that keeps its
// generation then falls back to that.
Record ReadFresh(const std::string& file, Doc& doc) {
  const std::string path = PathOf(file);
  doc.storedId = IdOf(path);
  doc.exists = doc.storedId.has_value();
  if (!doc.exists) return doc.stored = {};
  if (std::optional<Record> record = Decode(doc, path)) return doc.stored = std::move(*record);
  files::SetAside(path);
  doc.storedId.reset();
  doc.exists = false;
  if (doc.keepsGeneration) {
    if (std::optional<Record> last = Decode(doc, path + kGeneration)) {
      Log::Warning("{} falls back to its last good generation, {}{}", path, path, kGeneration);
      doc.exists = true;
      return doc.stored = std::move(*last);
    }
  }
  return doc.stored = {};
}

Doc& Loaded(const std::string& file) {
  Doc& doc = state.docs[file];
  if (!doc.loaded) {
    doc.values = ReadFresh(file, doc);
    doc.seen = {};
    doc.loaded = true;
  }
  return doc;
}

bool Same(const Value* a, const Value* b) { return a && b ? *a == *b : a == b; }

// Notes the change of a member that is about to take place.
void Changing(Doc& doc, std::string_view member) {
  if (doc.changed.contains(std::string(member))) return;
  const Value* before = doc.seen.Find(member);
  if (!before) before = doc.values.Find(member);
  doc.changed.emplace(member, before ? std::optional(*before) : std::nullopt);
}

bool SafeName(std::string_view file) {
  const fs::path path(file);
  return !file.empty() && path.is_relative() &&
         std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}

// Renames each draft of the plan over its file. Each step can be taken again.
bool Apply(const Record& plan) {
  bool done = true;
  std::set<std::string> folders;
  for (const auto& [file, how] : plan.Members()) {
    const std::string* step = std::get_if<std::string>(&how);
    if (!step || !SafeName(file)) continue;
    const std::string path = PathOf(file), draft = path + kDraft;
    folders.insert(fs::path(path).parent_path());
    if (*step == kRemove) {
      unlink(path.c_str());
      unlink(draft.c_str());
      continue;
    }
    if (!files::Exists(draft)) continue;  // renamed already
    if (*step == kKeep && files::Exists(path)) done &= files::Rename(path, path + kGeneration);
    done &= files::Rename(draft, path);
  }
  for (const std::string& folder : folders) done &= files::FlushFolder(folder);
  return done;
}

// Under the lock: finishes a commit that a process left, and with `sweep` removes the drafts of
// one that never happened.
void ClearUp(bool sweep) {
  const std::string plan = PathOf(kPlan);
  if (files::Exists(plan)) {
    const std::optional<std::string> bytes = files::Read(plan);
    if (const std::optional<Record> steps = bytes ? Record::Parse(*bytes) : std::nullopt) {
      Log::Info("Finishing a commit of the player's files that was cut short");
      if (!Apply(*steps)) return;  // tried again later
    }
    unlink(plan.c_str());
    files::FlushFolder(state.folder);
  }
  if (!sweep) return;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(state.folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry.depth() > 0) entry.disable_recursion_pending();
    if (entry->path().extension() == kDraft && entry->is_regular_file(error)) {
      Log::Info("Removing {}, left by a commit that never happened", entry->path().string());
      fs::remove(entry->path(), error);
    }
  }
}

struct Outcome {
  std::string file;
  Doc* doc;
  Record record;
  bool fresh = false;    // read again, since another process stored the file
  bool differs = false;  // from what the file holds
};

// What a changed file becomes: what is stored now, with this process's changes merged in. Takes
// the record of what is stored out of `doc`.
Outcome Merged(const std::string& file, Doc& doc) {
  Outcome outcome{file, &doc};
  outcome.fresh = !doc.fromEmpty && IdOf(PathOf(file)) != doc.storedId;
  if (outcome.fresh) {
    outcome.record = ReadFresh(file, doc);
  } else if (!doc.fromEmpty) {
    outcome.record = std::move(doc.stored);
  }
  outcome.differs = doc.fromEmpty || !doc.storedId;
  Record& result = outcome.record;
  const auto merge = [&](const std::string& member, const std::optional<Value>& seenBefore,
                         const Value* mine) {
    const Value* seen = seenBefore ? &*seenBefore : nullptr;
    const Value* theirs = result.Find(member);
    std::optional<Value> merged = mine ? std::optional(*mine) : std::nullopt;
    if (!Same(seen, theirs) && Merger()) merged = Merger()(file, member, seen, mine, theirs);
    outcome.differs |= merged ? result.Set(member, std::move(*merged)) : result.Remove(member);
  };
  // In the order of this process's record, so that a new file keeps its members' order.
  std::vector<std::pair<size_t, const std::string*>> kept;
  for (const auto& [member, seenBefore] : doc.changed) {
    if (const auto place = doc.values.PlaceOf(member)) {
      kept.emplace_back(*place, &member);
    } else {
      merge(member, seenBefore, nullptr);
    }
  }
  std::ranges::sort(kept);
  for (const auto& [place, member] : kept) {
    merge(*member, doc.changed.at(*member), &doc.values.Members()[place].second);
  }
  return outcome;
}

// Leaves each file of the commit to be read again, since its record took this process's changes.
bool Fail(const std::string& path, std::vector<Outcome>& outcomes,
          const std::vector<std::string>& drafts) {
  if (!state.failing) {
    Log::Error(
        "Could not store the player's progress in {}: {}. It is kept, and stored as soon as "
        "that works again",
        path, std::strerror(errno));
  }
  state.failing = true;
  for (const std::string& draft : drafts) unlink(draft.c_str());
  for (Outcome& outcome : outcomes) {
    outcome.doc->stored = {};
    outcome.doc->storedId.reset();
  }
  return false;
}

}  // namespace

void Storage::Open(std::string folder) {
  if (state.lock >= 0) close(state.lock);
  state = {.folder = std::move(folder)};
  std::error_code ignored;  // A folder that can't be made fails every commit, which says so.
  fs::create_directories(state.folder, ignored);
  state.lock = open(PathOf(kLock).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  const Locked locked;
  ClearUp(/*sweep=*/true);
}

void Storage::SetMerge(Merge merge) { Merger() = std::move(merge); }

bool Storage::Commit() {
  if (std::ranges::none_of(state.docs, [](const auto& entry) { return entry.second.HasChanges(); }))
    return true;
  const Locked locked;
  ClearUp(/*sweep=*/false);

  std::vector<Outcome> outcomes;
  for (auto& [file, doc] : state.docs) {
    if (!doc.HasChanges()) continue;
    outcomes.push_back(doc.removed ? Outcome{file, &doc} : Merged(file, doc));
  }
  Record plan;
  std::vector<std::string> drafts;
  for (Outcome& outcome : outcomes) {
    const std::string path = PathOf(outcome.file);
    if (outcome.doc->removed) {
      if (files::Exists(path)) plan.Set(outcome.file, kRemove);
      continue;
    }
    if (!outcome.differs) continue;
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    drafts.push_back(path + kDraft);
    std::string json = outcome.record.ToJson();
    const Codec& codec = outcome.doc->codec;
    if (!files::WriteAndFlush(drafts.back(), codec.encode ? codec.encode(std::move(json)) : json)) {
      return Fail(path, outcomes, drafts);
    }
    plan.Set(outcome.file, outcome.doc->keepsGeneration ? kKeep : kReplace);
  }

  if (plan.Members().size() == 1 && std::get<std::string>(plan.Members()[0].second) == kReplace) {
    // One file without a generation to keep is replaced by a single rename.
    const std::string path = PathOf(plan.Members()[0].first);
    if (!files::Rename(drafts.back(), path) || !files::FlushFolder(fs::path(path).parent_path())) {
      return Fail(path, outcomes, drafts);
    }
  } else if (!plan.Members().empty()) {
    const std::string planPath = PathOf(kPlan);
    drafts.push_back(planPath + kDraft);
    if (!files::WriteAndFlush(drafts.back(), plan.ToJson()) ||
        !files::Rename(drafts.back(), planPath) || !files::FlushFolder(state.folder)) {
      return Fail(planPath, outcomes, drafts);
    }
    // From here on the commit has happened: whatever is left undone is finished later. The plan
    // may come back after a power cut, which does no harm, since each of its steps can be retaken.
    if (Apply(plan)) unlink(planPath.c_str());
  }
  for (Outcome& outcome : outcomes) {
    Doc& doc = *outcome.doc;
    if (plan.Find(outcome.file) && doc.keepsGeneration) doc.lastGeneration.reset();
    doc.storedId = IdOf(PathOf(outcome.file));
    doc.exists = !doc.removed;
    doc.stored = std::move(outcome.record);
    if (outcome.fresh || doc.removed) doc.values = doc.stored;  // with what others stored
    doc.changed.clear();
    doc.fromEmpty = doc.removed = false;
  }
  if (std::exchange(state.failing, false)) Log::Info("The player's progress is stored again");
  return true;
}

void Storage::Describe(const std::string& file, Codec codec, bool keepsGeneration) {
  Doc& doc = state.docs[file];
  doc.codec = std::move(codec);
  doc.keepsGeneration = keepsGeneration;
}

void Storage::Refresh(const std::string& file) {
  Doc& doc = state.docs[file];
  if (doc.loaded && !doc.HasChanges() && IdOf(PathOf(file)) != doc.storedId) doc.loaded = false;
  Loaded(file);
}

std::optional<Record> Storage::Load(const std::string& file) {
  Refresh(file);
  Doc& doc = state.docs[file];
  if (!doc.exists) return std::nullopt;
  doc.seen = doc.values;
  return doc.values;
}

void Storage::Save(const std::string& file, const Record& record) {
  Doc& doc = Loaded(file);
  if (doc.removed) {
    doc.removed = false;
    doc.fromEmpty = true;
  }
  doc.exists = true;
  for (const auto& [member, value] : record.Members()) Set(file, member, value);
  if (doc.changed.empty() && !doc.storedId) doc.fromEmpty = true;  // an empty record is stored
}

void Storage::Delete(const std::string& file) {
  Doc& doc = Loaded(file);
  doc.values = doc.seen = {};
  doc.changed.clear();
  doc.fromEmpty = false;
  doc.removed = true;
  doc.exists = false;
}

void Storage::SetAside(const std::string& file) {
  files::SetAside(PathOf(file));
  Doc& doc = state.docs[file];
  doc = {.codec = std::move(doc.codec), .keepsGeneration = doc.keepsGeneration};
}

std::optional<Record> Storage::LastGeneration(const std::string& file) {
  Doc& doc = state.docs[file];
  if (!doc.lastGeneration) doc.lastGeneration = Decode(doc, PathOf(file) + kGeneration);
  return *doc.lastGeneration;
}

const Record::Value* Storage::Find(const std::string& file, std::string_view member) {
  Doc& doc = Loaded(file);
  const Value* value = doc.values.Find(member);
  if (value) {
    doc.seen.Set(member, *value);
  } else {
    doc.seen.Remove(member);
  }
  return value;
}

bool Storage::Set(const std::string& file, std::string_view member, Value value) {
  Doc& doc = Loaded(file);
  if (Same(doc.values.Find(member), &value)) {
    doc.seen.Set(member, std::move(value));
    return false;
  }
  Changing(doc, member);
  doc.seen.Set(member, value);
  doc.values.Set(member, std::move(value));
  return true;
}

bool Storage::Remove(const std::string& file, std::string_view member) {
  Doc& doc = Loaded(file);
  if (!doc.values.Find(member)) {
    doc.seen.Remove(member);
    return false;
  }
  Changing(doc, member);
  doc.seen.Remove(member);
  return doc.values.Remove(member);
}

void Storage::Clear(const std::string& file) {
  Doc& doc = Loaded(file);
  doc.values = doc.seen = {};
  doc.changed.clear();
  doc.fromEmpty = doc.exists = true;
}

}  // namespace brumax
