// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

namespace tarvelin::testing {

// Each writes the seeds of its fuzz targets into folder/<target>.
void WriteGumpSeeds(const std::filesystem::path& folder);
void WriteBmpSeeds(const std::filesystem::path& folder);

}  // namespace tarvelin::testing
