#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace brumax::files {
namespace {

// Closes its file without disturbing errno, which the caller is about to report.
struct Descriptor {
  int number;

  ~Descriptor() {
    const int reason = errno;
    if (number >= 0) close(number);
    errno = reason;
  }
};

bool WriteToDisk(const std::string& path, std::string_view bytes) {
  const Descriptor file{open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
  if (file.number < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(file.number, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  // Without this a power cut could store the rename before the content.
  return fdatasync(file.number) == 0;
}

}  // namespace

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Read(const std::string& path) {
  const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.number < 0) return std::nullopt;
  std::string bytes;
  char block[4096];
  while (const ssize_t count = read(file.number, block, sizeof block)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(block, count);
  }
  return bytes;
}

std::optional<Record> ReadRecord(const std::string& path) {
  if (!Exists(path)) return std::nullopt;
  std::optional<Record> record = Record::Parse(Read(path).value_or(""));
  if (!record) SetAside(path);
  return record;
}

bool Replace(const std::string& path, std::string_view bytes) {
  std::error_code ignored;  // The write below reports a folder that couldn't be made.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  const std::string draft = path + ".new";
  if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  Log::Error("Could not write {}: {}", path, std::strerror(errno));
  unlink(draft.c_str());
  return false;
}

bool Delete(const std::string& path) {
  if (unlink(path.c_str()) == 0) return true;
  Log::Error("Could not delete {}: {}", path, std::strerror(errno));
  return false;
}

void SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int copy = 2; Exists(aside); ++copy) aside = path + ".damaged" + std::to_string(copy);
  if (std::rename(path.c_str(), aside.c_str()) == 0) {
    Log::Warning("{} is damaged; it is kept as {}", path, aside);
  } else {
    Log::Error("{} is damaged and could not be kept aside: {}", path, std::strerror(errno));
  }
}

}  // namespace brumax::files
