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

// The items of a batch, in order: each input that is no folder as given, then,
// for each input folder, its item files (names ending in .bmp or .png in any
// case, not starting with ".") sorted by name, with those of its subfolders
// when recursive. An item found twice is listed once. Each writes
// out_folder/STEM.bmp or .png by format. Raises Error, before anything is
// written, when a folder cannot be read, when two items would write the same
// file, and when an output would replace one of the inputs.
std::vector<BatchItem> PlanBatch(const std::vector<std::string>& inputs,
                                 const std::string& out_folder, PictureFormat format,
                                 bool recursive);

}  // namespace tarvelin
