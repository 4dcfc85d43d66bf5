// SPDX-License-Identifier: MIT
#include <ostream>

#include "cli/commands.h"
#include "cli/message_paths.h"
#include "cli/picture_output.h"
#include "cli/render_options.h"
#include "cli/rendered_picture.h"

namespace tarvelin {

int RenderCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && args[0] == "--help") {
    out << kRenderUsage;
    return 0;
  }
  std::string error;
  const std::optional<RenderOptions> options = ParseRenderOptions(args, error);
  if (!options) {
    err << "tarvelin-cli render: " << TerminalText(error) << "\n\n" << kRenderUsage;
    return 2;
  }
  WritePicture(RenderPicture(*options), options->out_file, FormatOfFileName(options->out_file),
               options->alpha);
  return 0;
}

}  // namespace tarvelin
