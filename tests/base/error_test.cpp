// SPDX-License-Identifier: MIT
#include "base/error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace tarvelin {
namespace {

// Checks how error texts are worded before they are shown. The last character is compared with the
// full stop, code 46: "7" (55) gains one, while ")" (41) and "-" (45) do not. The final UTF-8 byte
// of "ý" is above 127 and must count as unsigned.
TEST(FormatErrorMessageTest, AddsAFullStopWhenTheLastCharacterSortsAfterIt) {
  struct Case {
    const char* message;
    const char* shown;
  };
  const Case cases[] = {
      {"Stream read error", "Stream read error."},
      {"Nepodařilo se nahrát hues", "Nepodařilo se nahrát hues."},
      {"ends in a letter ý", "ends in a letter ý."},
      {"(IHDR chunk is not the first)", "(IHDR chunk is not the first)"},
      {"Code: 5.", "Code: 5."},
      {"Unknown picture file extension (.)", "Unknown picture file extension (.)"},
      {"sorts before: -", "sorts before: -"},
      {"digit 7", "digit 7."},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatErrorMessage(c.message), c.shown) << c.message;
}

// The error number is passed in, so no real file is needed. what() has no final full stop;
// FormatErrorMessage adds it for display.
TEST(FileErrorTest, NamesThePathAndTheSystemsReason) {
  EXPECT_STREQ(CannotOpenFileError("/a/b.png", ENOENT).what(),
               "Cannot open file \"/a/b.png\". No such file or directory");
  EXPECT_STREQ(CannotCreateFileError("/a/b.bmp", EACCES).what(),
               "Cannot create file \"/a/b.bmp\". Permission denied");
}

}  // namespace
}  // namespace tarvelin
