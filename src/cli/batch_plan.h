// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "cli/picture_output.h"

namespace tarvelin {

// One item of a batch: the file it reads and the file it writes.
struct BatchItem {
  std::string input;
  std::string output;
};

// What a batch will do: its items in order, and the folders it could not look into.
struct BatchPlan {
  std::vector<BatchItem> items;
  // "Cannot open folder "<folder>". <reason>", one for each folder that could
  // not be listed, in the order they were met.
  std::vector<std::string> unread_folders;
};

// The plan of a batch: each input that is no folder as given, then, for each
// input folder, its item files (names ending in .bmp or .png in any case, not
// starting with ".") sorted by name, with those of its subfolders when
// recursive; the subfolder that is out_folder is left out, so that a second run
// does not take the first one's pictures for items. An item found twice is
// listed once. Each writes out_folder/STEM.bmp or .png by format. A folder that
// cannot be listed is noted and the rest is planned. Raises Error, before
// anything is written, when two items would write the same file and when an
// output would replace one of the inputs.
BatchPlan PlanBatch(const std::vector<std::string>& inputs, const std::string& out_folder,
                    PictureFormat format, bool recursive);

}  // namespace tarvelin
