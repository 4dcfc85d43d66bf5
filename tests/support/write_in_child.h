// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#ifndef _WIN32
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <functional>
#include <string>

#include "base/error.h"

namespace tarvelin::testing {

#ifdef _WIN32
// Windows has no fork: a test that needs a child starts with
// TARVELIN_SKIP_ON_WINDOWS, and this form only fails one that does not.
inline std::string WriteInChild(const std::function<void()>&, bool) {
  ADD_FAILURE() << "WriteInChild needs fork; skip the test on Windows";
  return "";
}
#else
// Runs write in a child process, as the user nobody when the tests run as root
// (so that file permissions apply), and optionally with a file size limit that
// makes writes fail as on a full disk. Returns the error message, or "" on success.
inline std::string WriteInChild(const std::function<void()>& write, bool limit_file_size) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return "pipe failed";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe_fds[0]);
    std::string result;
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      result = "could not become nobody";
    } else {
      if (limit_file_size) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      }
      try {
        write();
      } catch (const Error& error) {
        result = error.what();
      }
    }
    const ssize_t ignored = ::write(pipe_fds[1], result.data(), result.size());
    (void)ignored;
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  std::string message;
  char buffer[256];
  ssize_t n;
  while ((n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0) message.append(buffer, n);
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return message;
}
#endif

}  // namespace tarvelin::testing
