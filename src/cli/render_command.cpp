// SPDX-License-Identifier: MIT
#include <ostream>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/picture_output.h"
#include "cli/render_options.h"
#include "cli/rendered_picture.h"

namespace tarvelin {

int RenderCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseCommandArgs(args, "render", kRenderUsage, ParseRenderOptions, out, err);
  const RenderOptions* options = std::get_if<RenderOptions>(&parsed);
  if (options == nullptr) return std::get<int>(parsed);
  WritePicture(RenderPicture(*options, ReadRenderInputs(*options)), options->out_file,
               FormatOfFileName(options->out_file), options->alpha);
  return 0;
}

}  // namespace tarvelin
