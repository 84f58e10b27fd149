/*
 * Starts a program with pipes on its standard input and output, and exchanges lines with it. The
 * id doubles as the running flag: End resets it to 0, after which WriteLine does nothing. The
 * output stays open until the destructor, so what the child wrote before its end can still be
 * read.
 */
#include "journeys/driver/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <utility>

namespace brumax {

Process::Process(const std::string& program, std::vector<std::string> arguments) {
  std::signal(SIGPIPE, SIG_IGN);  // a child that died shows as a missing answer instead
  arguments.insert(arguments.begin(),
                   std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
  // The extra entry stays null, which ends the list. The others point into arguments, which must
  // not change before the spawn.
  std::vector<char*> argv(arguments.size() + 1);
  for (size_t i = 0; i < arguments.size(); ++i) argv[i] = arguments[i].data();

  int down[2], up[2];
  // Close-on-exec keeps these ends out of children, but the copies made by dup2 below survive.
  if (pipe2(down, O_CLOEXEC) || pipe2(up, O_CLOEXEC)) throw std::runtime_error("No pipes");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, down[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, up[1], STDOUT_FILENO);
  const int failure = posix_spawn(&id, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(down[0]);
  // If this end stayed open here, ReadLine would never see the end of a dead child's output.
  close(up[1]);
  if (failure) throw std::runtime_error("Can't start " + program);
  input = fdopen(down[1], "w");
  output = fdopen(up[0], "r");
}

Process::~Process() {
  if (IsRunning()) End(SIGKILL);
  std::fclose(output);
}

void Process::WriteLine(const std::string& line) {
  if (!IsRunning()) return;
  std::fprintf(input, "%s\n", line.c_str());
  // Unflushed, the command could sit in the buffer while both sides wait.
  std::fflush(input);
}

std::optional<std::string> Process::ReadLine() {
  std::string line;
  for (int c = 0; (c = getc_unlocked(output)) != '\n'; line += char(c)) {
    if (c == EOF) return std::nullopt;
  }
  return line;
}

int Process::End(int signal) {
  // The signal goes out before the input is closed, so a killed child can't first react to its
  // input ending.
  if (signal) kill(id, signal);
  std::fclose(input);
  int status = 0;
  waitpid(std::exchange(id, 0), &status, 0);
  // A child ended by SIGKILL, which is 9, gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace brumax
