// SPDX-License-Identifier: MIT
#include "files/file_name.h"

#include <gtest/gtest.h>

namespace tarvelin {
namespace {

// A dot in a folder's name is no extension; on Windows "\" ends a folder as "/" does.
TEST(FileNameTest, SplitsANameAtItsLastSeparatorAndItsExtensionAfterIt) {
  struct Case {
    const char* name;
    const char* path;
    const char* file;
    const char* extension;
  };
  // In each row path plus file give back the whole name: the path keeps its closing separator, and
  // the extension keeps its dot and its case.
  const Case cases[] = {
      {"item.png", "", "item.png", ".png"},
      {"/art/item.BMP", "/art/", "item.BMP", ".BMP"},
      {"/art.v2/item", "/art.v2/", "item", ""},
      {"/art/item.old.png", "/art/", "item.old.png", ".png"},
#ifdef _WIN32
      {"C:\\art.v2\\item", "C:\\art.v2\\", "item", ""},
      {"C:\\art/sub\\item.png", "C:\\art/sub\\", "item.png", ".png"},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExtractFilePath(c.name), c.path);
    EXPECT_EQ(ExtractFileName(c.name), c.file);
    EXPECT_EQ(ExtractFileExt(c.name), c.extension);
    // The expected name is cut by the length of the listed extension, so "/art/item.old.png" loses
    // 4 characters and becomes "/art/item.old.bmp", while "/art.v2/item" loses none and gains
    // ".bmp" at its end.
    EXPECT_EQ(ChangeFileExt(c.name, ".bmp"),
              std::string(c.name).substr(
                  0, std::string(c.name).size() - std::string(c.extension).size()) +
                  ".bmp");
  }
}

}  // namespace
}  // namespace tarvelin
