/*
 * Reads and replaces whole files through POSIX calls, so that a crash leaves old or new content
 * but no mixture. Replace writes a draft beside the file, flushes it, renames it over the file and
 * flushes the folder, in that order. Errors travel in errno from the failing step to the function
 * that logs them, so nothing between may change it. The hazard, shared by the whole program, can
 * make a step fail before it starts.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace brumax::files {
namespace {

std::function<int(Step, const std::string&)> hazard;

// Closes its file without disturbing errno, which the caller is about to report.
struct Descriptor {
  int number;

  ~Descriptor() {
    const int reason = errno;
    if (number >= 0) close(number);
    errno = reason;
  }
};

// Puts the hazard's answer into errno, so that an invented failure is reported just like a real
// one. Without a hazard errno is cleared and the step goes ahead.
bool Allowed(Step step, const std::string& path) {
  errno = hazard ? hazard(step, path) : 0;
  return errno == 0;
}

}  // namespace

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Read(const std::string& path) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  struct stat status {};
  if (file.number < 0 || fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode) ||
      size_t(status.st_size) > kLargestFile) {
    return std::nullopt;
  }
  std::string bytes;
  char block[65536];
  // A count of 0 is the end of the file. A read interrupted by a signal gives EINTR and is tried
  // again.
  while (const ssize_t count = read(file.number, block, sizeof block)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(block, count);
    if (bytes.size() > kLargestFile) return std::nullopt;  // it grew while being read
  }
  return bytes;
}

bool WriteAndFlush(const std::string& path, std::string_view bytes) {
  if (!Allowed(Step::Write, path)) return false;
  const Descriptor file{open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
  if (file.number < 0) return false;
  // write may take only part of the bytes, so the view shrinks by what was taken until nothing is
  // left.
  while (!bytes.empty()) {
    const ssize_t written = write(file.number, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  // Without this a power cut could store the rename before the content.
  if (!Allowed(Step::Flush, path) || fdatasync(file.number) != 0) return false;
  return true;
}

bool Rename(const std::string& from, const std::string& to) {
  return Allowed(Step::Rename, to) && std::rename(from.c_str(), to.c_str()) == 0;
}

bool FlushFolder(const std::string& folder) {
  const Descriptor file{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  // A rename is recorded in the folder, so it is the folder that needs the flush.
  return file.number >= 0 && Allowed(Step::Flush, folder) && fsync(file.number) == 0;
}

bool Replace(const std::string& path, std::string_view bytes) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ignored;  // The write below reports a folder that couldn't be made.
  std::filesystem::create_directories(folder, ignored);
  // The draft lies in the same folder because a rename can't cross file systems, and only a rename
  // swaps the content in one step.
  const std::string draft = path + ".new";
  // If only the last step fails, the result is false although the file already has its new
  // content.
  if (WriteAndFlush(draft, bytes) && Rename(draft, path) && FlushFolder(folder)) return true;
  Log::Error("Could not write {}: {}", path, std::strerror(errno));
  // Comes after the log line, since unlink may change errno. Once the rename has succeeded there
  // is no draft left, and this does nothing.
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
  // Earlier damaged copies are kept: the names tried are ".damaged", ".damaged2", ".damaged3" and
  // so on until one is free.
  for (int copy = 2; Exists(aside); ++copy) aside = path + ".damaged" + std::to_string(copy);
  if (std::rename(path.c_str(), aside.c_str()) == 0) {
    Log::Warning("{} is damaged; it is kept as {}", path, aside);
  } else {
    Log::Error("{} is damaged and could not be kept aside: {}", path, std::strerror(errno));
  }
}

// An empty function turns the hazard off again.
void SetHazard(std::function<int(Step, const std::string&)> newHazard) {
  hazard = std::move(newHazard);
}

}  // namespace brumax::files
