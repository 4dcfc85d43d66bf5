// SPDX-License-Identifier: MIT
#include <ostream>

#include "cli/command_args.h"
#include "cli/commands.h"
#include "cli/picture_output.h"
#include "cli/read_files.h"
#include "cli/render_options.h"
#include "cli/rendered_picture.h"

namespace tarvelin {

int RenderCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseCommandArgs(args, "render", kRenderUsage, ParseRenderOptions, out, err);
  const RenderOptions* options = std::get_if<RenderOptions>(&parsed);
  if (options == nullptr) return std::get<int>(parsed);
  // The item file may be replaced, as the window's export saves over it; the
  // files that only give the render its colours and bodies may not.
  std::vector<std::string> read;
  if (options->hues_file) read.push_back(*options->hues_file);
  if (options->client) {
    const std::vector<std::string> client_files = ClientFilesIn(*options->client);
    read.insert(read.end(), client_files.begin(), client_files.end());
  }
  RefuseWritingOverReadFiles(options->out_file, read, "render");
  WritePicture(RenderPicture(*options, ReadRenderInputs(*options)), options->out_file,
               FormatOfFileName(options->out_file), options->alpha);
  return 0;
}

}  // namespace tarvelin
