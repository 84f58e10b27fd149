// The player's files in the data folder, changed a member at a time and committed once a frame.
// What a frame changed lands in every file or in none, whenever the process dies. A commit that
// fails, on a full disk say, is kept and tried again at the next frame's end. Each commit merges
// what this process changed into a fresh read of the files, under a lock, so that another process
// on the same folder keeps what it stored.
//
// Files are named relative to the data folder, such as "Game Save/Bramok.txt".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/record.h"

namespace brumax {

class Storage {
 public:
  using Value = Record::Value;

  // From a record's JSON to the file's bytes and back; plain text unless a file says otherwise.
  struct Codec {
    std::function<std::string(std::string)> encode;
    std::function<std::optional<std::string>(std::string_view)> decode;
  };

  // What a member becomes when this process changed it from `seen` to `mine` while another process
  // stored `theirs` (each null when absent); null removes it. Without one, this process's wins.
  using Merge = std::function<std::optional<Value>(std::string_view file, std::string_view member,
                                                   const Value* seen, const Value* mine,
                                                   const Value* theirs)>;

  // For the engine: finishes or undoes a commit that a dead process left, and removes its drafts.
  static void Open(std::string folder);
  static void SetMerge(Merge merge);
  // At the end of each frame. False while the changes could not be stored.
  static bool Commit();

  // How a file is read and written; call before its first use. A file that keeps its last
  // generation falls back to it when it is damaged.
  static void Describe(const std::string& file, Codec codec, bool keepsGeneration = false);

  // The file as this process sees it: what is stored, with what it has changed since. Nothing
  // when the file is missing, or damaged, in which case it is set aside. Loading reads the file
  // again unless this process has changes to it that are not yet stored.
  static std::optional<Record> Load(const std::string& file);
  // Reads a kept-loaded file again if another process stored it since and this process has no
  // changes of its own waiting, so that a check against its members sees the other's too.
  static void Refresh(const std::string& file);
  // Sets the record's members; members that it lacks are left as they are.
  static void Save(const std::string& file, const Record& record);
  static void Delete(const std::string& file);
  // For a file that reads but doesn't fit its record: renamed so that it counts as missing.
  static void SetAside(const std::string& file);
  // The file's last generation, or nothing if it has none or that is damaged too.
  static std::optional<Record> LastGeneration(const std::string& file);

  // One member of a file that is kept loaded, as Preferences does. Find notes what this process
  // has seen, which a merge is told.
  static const Value* Find(const std::string& file, std::string_view member);
  static bool Set(const std::string& file, std::string_view member, Value value);
  static bool Remove(const std::string& file, std::string_view member);
  static void Clear(const std::string& file);
};

}  // namespace brumax
