// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/picture_output.h"
#include "cli/render_options.h"

namespace tarvelin {

// What `tarvelin-cli batch` is asked to do.
struct BatchOptions {
  std::vector<std::string> inputs;  // item files and folders, as given
  std::string out_folder;
  PictureFormat format = PictureFormat::kBmp;
  int jobs = 1;  // worker threads
  bool recursive = false;
  // The render options for every item; item_file and out_file are left empty.
  RenderOptions render;
};

// The batch command's usage text.
extern const char* const kBatchUsage;

// The options that args (the arguments after "batch") spell, the render
// options read by ParseRenderSettings, or nothing with error set to a one-line
// reason. jobs defaults to the number of cores.
std::optional<BatchOptions> ParseBatchOptions(const CommandArgs& args, std::string& error);

}  // namespace tarvelin
