// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "support/write_in_child.h"

namespace tarvelin::testing {

// What one in-process run of tarvelin-cli returned and printed.
struct CliRun {
  int status;
  std::string out;
  std::string err;
};

inline CliRun RunCliWith(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunCli(args, out, err);
  return {status, out.str(), err.str()};
}

// RunCliWith in a child process as WriteInChild runs it: as the user nobody when
// the tests run as root, so that file permissions apply, and with a file size
// limit that makes writes fail as on a full disk when limit_file_size is set.
inline CliRun RunCliInChild(const std::vector<std::string>& args, bool limit_file_size = false) {
  // The run comes back as the child's message: "STATUS OUT_LENGTH " then out and err.
  const std::string message = WriteInChild(
      [&] {
        const CliRun run = RunCliWith(args);
        throw Error(std::to_string(run.status) + " " + std::to_string(run.out.size()) + " " +
                    run.out + run.err);
      },
      limit_file_size);
  std::istringstream in(message);
  CliRun run{-1, "", ""};
  std::size_t out_length = 0;
  if (!(in >> run.status >> out_length) || in.get() != ' ') return {-1, "", message};
  const std::string rest = message.substr(static_cast<std::size_t>(in.tellg()));
  run.out = rest.substr(0, out_length);
  run.err = rest.substr(std::min(out_length, rest.size()));
  return run;
}

}  // namespace tarvelin::testing
