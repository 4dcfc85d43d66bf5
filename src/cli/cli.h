// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tarvelin {

// Runs tarvelin-cli with args (without the program name), printing results to
// out and errors to err. Returns the exit status: 0 on success, 1 on failure,
// 2 for a usage error; `check` returns 3 when it reports findings.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tarvelin
