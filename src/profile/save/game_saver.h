// Keeps each of the game's structured records in a file of its own, as JSON that may be scrambled.
// A record type lists its stored fields, in order:
//
//   void Fields(auto field) { field("Level", Level); }
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/record.h"

namespace brumax {

class GameSaver {
 public:
  enum class LogType { Info, Warning, Error };

  static std::string SAVE_FOLDER();
  static constexpr char SAVE_EXTENSION[] = ".txt";

  // Stored with the frame's other changes, at its end.
  template <class M>
  static void Save(const std::string& fileName, M t, bool encypted) {
    Record record;
    t.Fields([&](std::string_view name, const auto& field) { record.Set(name, field); });
    Write(fileName, record, encypted);
  }

  // Nothing when the file is missing, or is damaged, in which case it is set aside. A field that
  // the file lacks keeps its value in `t`, which is what a new profile would have, and is logged.
  template <class M>
  static std::optional<M> Load(const std::string& fileName, bool encypted, M t = {}) {
    const auto fill = [&](const Record& record) {
      bool fits = true;
      t.Fields([&](std::string_view name, auto& field) {
        if (!record.Find(name)) return NoteMissing(fileName, name);
        fits &= record.Read(name, field);
      });
      return fits;
    };
    return Read(fileName, encypted, fill) ? std::optional(t) : std::nullopt;
  }

  // The same as Save, since a record sets every field.
  template <class M>
  static void JsonOverwrite(const std::string& fileName, const M& t, bool encypted) {
    Save(fileName, t, encypted);
  }

  static void Delete(const std::string& fileName);

  // Scrambles valid UTF-8 text by its 16-bit code units; doing it twice gives the text back.
  static std::string EncryptDecrypt(std::string_view saveString);

  // Writes at the ordinary log level whatever the kind: a missing file is no fault.
  static void LogError(LogType logType, std::string_view message);

 private:
  static void Write(const std::string& fileName, const Record& record, bool encypted);
  static bool Read(const std::string& fileName, bool encypted,
                   const std::function<bool(const Record&)>& fill);
  static void NoteMissing(const std::string& fileName, std::string_view field);
};

}  // namespace brumax
