// SPDX-License-Identifier: MIT
#include "cli/message_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/bmp_fixture.h"
#include "support/cli_run.h"
#include "support/path_text.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

using testing::CliRun;
using testing::RunCliWith;

namespace fs = std::filesystem;

// Checks how text from outside is shown in error messages, first through TerminalText alone and
// then through whole runs of the CLI. The first test pairs raw strings with their escaped form;
// the second gives relative and hostile-looking arguments and expects the full path, escaped the
// same way. The fixture of the second moves the working folder, which is state of the whole
// process, and puts it back afterwards.
TEST(TerminalTextTest, EscapesControlCharactersAndBytesThatAreNotUtf8) {
  struct Case {
    const char* text;
    const char* shown;
  };
  // Each refused byte becomes four characters, as 0x09 becomes \x09, while a newline and
  // well-formed UTF-8 pass unchanged. A broken sequence is escaped byte by byte: C0 AF would
  // decode to "/" in two bytes, ED A0 80 to the surrogate U+D800, and E2 82 lacks its third byte.
  const Case cases[] = {
      {"/home/anna/Předměty/šat.png", "/home/anna/Předměty/šat.png"},
      {"two\nlines", "two\nlines"},
      {"red\x1b[31m.png", "red\\x1b[31m.png"},
      {"tab\there\x7f", "tab\\x09here\\x7f"},
      {"latin1 \xe9t\xe9.png", "latin1 \\xe9t\\xe9.png"},
      // U+009B, the terminal's one-byte escape sequence start.
      {"c1 \xc2\x9b", "c1 \\xc2\\x9b"},
      {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
      {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
      {"cut short \xe2\x82", "cut short \\xe2\\x82"},
      {"emoji \xf0\x9f\x8e\xa8", "emoji \xf0\x9f\x8e\xa8"},
  };
  for (const Case& c : cases) EXPECT_EQ(TerminalText(c.text), c.shown) << c.shown;
}

// Runs the CLI with the working folder inside a fresh folder.
class RelativePathsTest : public ::testing::Test {
 protected:
  RelativePathsTest() : before_(fs::current_path()) { fs::current_path(dir_.path()); }
  // This body runs before the members are destroyed, so the process has left the folder by the
  // time dir_ goes.
  ~RelativePathsTest() override { fs::current_path(before_); }

  testing::TempDir dir_;
  fs::path before_;
};

TEST_F(RelativePathsTest, MessagesNameTheFullPathPrintedSafely) {
  // A readable item lets the render cases get past it to the hue file or output that is meant to
  // fail.
  testing::WriteFile(dir_.File("item.bmp"), testing::BmpBytes({}));
  const std::string here = dir_.path().string();
#ifdef _WIN32
  // Windows drops a "." as it makes a path absolute, and no file name there
  // holds bytes that are no UTF-8: they become U+FFFD.
  const std::string dot_hues = "/hues.mul";
  const std::string not_utf8 = "\xef\xbf\xbd";
#else
  const std::string dot_hues = "/./hues.mul";
  // Four characters, a backslash and "xff", not the byte itself.
  const std::string not_utf8 = "\\xff";
#endif
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  std::vector<Case> cases = {
      {{"decode", "nosuch.png", "o.bmp"},
       "Cannot open file \"" + here + "/nosuch.png\". No such file or directory.\n"},
      {{"render", "item.bmp", "no/such/dir/out.bmp"},
       "Cannot create file \"" + here + "/no/such/dir/out.bmp\". No such file or directory.\n"},
      {{"render", "item.bmp", "out.bmp", "--hues", "none.mul", "--hue", "1"},
       "Cannot open file \"" + here + "/none.mul\". No such file or directory.\n"},
      {{"check", "nosuch.png"},
       "Cannot open file \"" + here + "/nosuch.png\". No such file or directory.\n"},
      {{"gump", "--client", "noclient", "1", "o.bmp"},
       "Cannot open folder \"" + here + "/noclient\". No such file or directory.\n"},
      {{"shades", "./hues.mul", "1"},
       "Cannot open file \"" + here + dot_hues + "\". No such file or directory.\n"},
      {{"decode", "\x1b]0;title\x07\xff.png", "o.bmp"},
       "Cannot open file \"" + here + "/\\x1b]0;title\\x07" + not_utf8 +
           ".png\". No such file or directory.\n"},
      {{"render", "item.bmp", "o.bmp", "--\x1b[2J"},
       "tarvelin-cli render: unknown option \"--\\x1b[2J\"\n"},
      {{"\x1b[2J"}, "tarvelin-cli: unknown command \"\\x1b[2J\"\n"},
  };
#ifndef TARVELIN_NO_SHEETS
  cases.push_back({{"sheet", "item.bmp", "s.png", "--hues", "none.mul", "--hue-list", "1"},
                   "Cannot open file \"" + here + "/none.mul\". No such file or directory.\n"});
#endif
  // Only the first line is compared, as more text may follow a usage error. With no newline, find
  // gives npos, npos + 1 wraps to 0 and the empty string fails the comparison.
  for (const Case& c : cases) {
    const CliRun run = RunCliWith(c.args);
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(testing::WithSlashes(run.err.substr(0, run.err.find('\n') + 1)),
              testing::WithSlashes(c.message));
  }
  // Several cases name o.bmp as their output, so a command that created it before failing would
  // show here.
  EXPECT_FALSE(fs::exists(dir_.path() / "o.bmp"));
}

}  // namespace
}  // namespace tarvelin
