// One of the project's programs, run as a child and talked to a line at a time.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace brumax {

class Process {
 public:
  // `program` is a name in the folder of the running test program. Its stderr is the test's.
  Process(const std::string& program, std::vector<std::string> arguments);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  void WriteLine(const std::string& line);
  // Nothing once the program has ended.
  std::optional<std::string> ReadLine();
  bool IsRunning() const { return id != 0; }
  // Closes its input, sends `signal` if given, and waits. The exit code, or 128 + the signal.
  int End(int signal = 0);

 private:
  pid_t id = 0;
  std::FILE* input = nullptr;
  std::FILE* output = nullptr;
};

}  // namespace brumax
