// SPDX-License-Identifier: MIT
#include <ostream>

#include "cli/commands.h"

namespace tarvelin {

int DecodeCommand(const CommandArgs&, std::ostream&, std::ostream& err) {
  err << "tarvelin-cli: decode is not built yet\n";
  return 1;
}

}  // namespace tarvelin
