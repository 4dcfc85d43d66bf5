// SPDX-License-Identifier: MIT
#include <ostream>

#include "cli/commands.h"

namespace tarvelin {

int RenderCommand(const CommandArgs&, std::ostream&, std::ostream& err) {
  err << "tarvelin-cli: render is not built yet\n";
  return 1;
}

}  // namespace tarvelin
