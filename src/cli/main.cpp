// SPDX-License-Identifier: MIT
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/signal_cleanup.h"

// Sets up the signal cleanup before any command runs, then passes on the arguments without
// argv[0].
int main(int argc, char** argv) {
  tarvelin::RemoveTemporaryOnSignals();
  return tarvelin::RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
