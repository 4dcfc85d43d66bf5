// SPDX-License-Identifier: MIT
// What Windows has in place of the POSIX cases: the read-only attribute, a file
// that another program holds open, and names in UTF-16.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/safe_file_writer.h"
#include "base/utf8_path.h"
#include "support/temp_dir.h"

namespace tarvelin {
namespace {

using testing::NamesIn;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

const std::vector<std::uint8_t> kOld = {1, 2, 3};
const std::array<std::uint8_t, 4> kNew = {9, 8, 7, 6};

// Writes kNew to path; returns the message it raised, or "".
std::string WriteNew(const std::string& path) {
  const BytePiece pieces[] = {BytePiece(kNew)};
  try {
    WriteFileSafely(path, pieces);
  } catch (const Error& error) {
    return error.what();
  }
  return "";
}

// Wine run as root lets root write a read-only file, as Linux does.
bool ReadOnlyFilesAreWritable(const std::string& path) {
  const HANDLE handle = ::CreateFileW(Utf8Path(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(handle);
  return true;
}

TEST(WriteFileSafelyWindowsTest, AReadOnlyFileIsRefusedAndKept) {
  TempDir dir;
  const std::string path = dir.File("item.bmp");
  WriteFile(path, kOld);
  ASSERT_TRUE(::SetFileAttributesW(Utf8Path(path).c_str(), FILE_ATTRIBUTE_READONLY));
  if (ReadOnlyFilesAreWritable(path)) {
    ::SetFileAttributesW(Utf8Path(path).c_str(), FILE_ATTRIBUTE_NORMAL);
    GTEST_SKIP() << "this system lets the user write read-only files (Wine as root)";
  }
  EXPECT_EQ(WriteNew(path), "Cannot create file \"" + path + "\". Permission denied");
  EXPECT_EQ(ReadFile(path), kOld);
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"item.bmp"});
  ::SetFileAttributesW(Utf8Path(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WriteFileSafelyWindowsTest, AFileAnotherProgramHoldsOpenIsRefusedAndKept) {
  TempDir dir;
  const std::string path = dir.File("item.bmp");
  WriteFile(path, kOld);
  // Opened as an editor that shares it with no one would open it.
  const HANDLE held = ::CreateFileW(Utf8Path(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(WriteNew(path), "Cannot create file \"" + path + "\". It is open in another program");
  ::CloseHandle(held);
  EXPECT_EQ(ReadFile(path), kOld);
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"item.bmp"});
}

std::set<std::wstring> WideNamesIn(const std::filesystem::path& folder) {
  std::set<std::wstring> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().wstring());
  }
  return names;
}

TEST(WriteFileSafelyWindowsTest, AUtf8NameIsTheFilesUtf16Name) {
  TempDir dir;
  const std::string path = dir.File("černá.bmp");
  const std::set<std::wstring> expected = {L"\u010dern\u00e1.bmp"};
  EXPECT_EQ(WriteNew(path), "");
  EXPECT_EQ(WideNamesIn(dir.path()), expected);
  // Replacing it finds it under the same name.
  EXPECT_EQ(WriteNew(path), "");
  EXPECT_EQ(WideNamesIn(dir.path()), expected);
  EXPECT_EQ(ReadFile(path), std::vector<std::uint8_t>(kNew.begin(), kNew.end()));
}

}  // namespace
}  // namespace tarvelin
