// SPDX-License-Identifier: MIT
#include "files/byte_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "base/error.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

std::vector<std::uint8_t> Counting(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return bytes;
}

class FileByteSourceTest : public ::testing::Test {
 protected:
  FileByteSourceTest() : path_(dir_.File("file.bin")) { testing::WriteFile(path_, bytes_); }

  testing::TempDir dir_;
  const std::vector<std::uint8_t> bytes_ = Counting(23);
  std::string path_;
};

// One source read in turn, each piece 5 bytes: reads inside the piece held, at
// its edges, past it, behind it, longer than a piece and up to the file's end.
TEST_F(FileByteSourceTest, EveryReadGivesTheFilesBytes) {
  const struct {
    std::uint64_t offset;
    std::size_t size;
  } reads[] = {{0, 3}, {2, 3}, {5, 0}, {4, 2}, {5, 5}, {1, 12}, {12, 1}, {20, 3}, {22, 1}, {0, 23}};
  const FileBytes file(path_);
  FileByteSource source(file, 5);
  for (const auto& read : reads) {
    const std::span<const std::uint8_t> got = source.Read(read.offset, read.size);
    EXPECT_EQ(std::vector<std::uint8_t>(got.begin(), got.end()),
              std::vector<std::uint8_t>(bytes_.begin() + read.offset,
                                        bytes_.begin() + read.offset + read.size))
        << read.offset << " + " << read.size;
  }
}

TEST_F(FileByteSourceTest, ASmallFileIsReadWholeAtTheFirstRead) {
  const FileBytes file(path_);
  FileByteSource source(file);
  source.Read(0, 8);
  std::filesystem::resize_file(path_, 0);
  const std::span<const std::uint8_t> rest = source.Read(8, 15);
  EXPECT_EQ(std::vector<std::uint8_t>(rest.begin(), rest.end()),
            std::vector<std::uint8_t>(bytes_.begin() + 8, bytes_.end()));
}

TEST_F(FileByteSourceTest, BytesGoneSinceTheOpenAreAReadError) {
  const FileBytes file(path_);
  FileByteSource source(file, 4);
  std::filesystem::resize_file(path_, 10);
  // What is still there reads, even where a whole piece no longer fits.
  EXPECT_EQ(source.Read(8, 2)[1], bytes_[9]);
  try {
    source.Read(9, 3);
    FAIL() << "a read past the shrunken end gave bytes";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), kStreamReadError);
  }
  EXPECT_EQ(source.Read(0, 3)[2], bytes_[2]) << "a failed read leaves the source usable";
}

}  // namespace
}  // namespace tarvelin
