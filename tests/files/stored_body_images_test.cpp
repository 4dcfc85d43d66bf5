// SPDX-License-Identifier: MIT
#include "files/stored_body_images.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace tarvelin {
namespace {

TEST(StoredBodyImagesTest, HoldsTheAssetFilesInBodyIndexOrder) {
  // The order here is the body index, so it must change together with kStoredBodyImages. If
  // kBodyImageCount grew without a new stem, the last entries would be null pointers.
  const char* const stems[kBodyImageCount] = {"man", "woman", "elf", "elf_woman"};
  for (int index = 0; index < kBodyImageCount; ++index) {
    const std::vector<std::uint8_t> file = testing::ReadFile(
        std::string(TARVELIN_SOURCE_DIR) + "/assets/bodies/" + stems[index] + ".body");
    const std::span<const std::uint8_t> embedded = kStoredBodyImages[index];
    // An empty file would equal an empty embedded image, and the comparison would prove nothing.
    ASSERT_FALSE(file.empty()) << stems[index];
    EXPECT_EQ(std::vector<std::uint8_t>(embedded.begin(), embedded.end()), file) << stems[index];
  }
}

}  // namespace
}  // namespace tarvelin
