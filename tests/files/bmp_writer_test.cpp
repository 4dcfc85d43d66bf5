// SPDX-License-Identifier: MIT
#include "files/bmp/bmp_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>

#include "base/error.h"
#include "files/bmp/bmp_reader.h"
#include "support/pixels.h"
#include "support/skip_on_windows.h"
#include "support/temp_dir.h"
#include "support/write_in_child.h"

namespace tarvelin {
namespace {

using testing::BitmapOf;
using testing::NamesIn;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;
using testing::WriteInChild;

namespace fs = std::filesystem;

// Joins four bytes, lowest first, so the result does not depend on the host's byte order: 06 C3 03
// 00 gives 0x0003C306, which is 246534. Each byte is widened to 32 unsigned bits before its shift,
// so a high top byte cannot overflow an int. The caller must make sure that at + 3 lies inside the
// vector.
std::uint32_t Le32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
         std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

// Follows a symbolic link to the file it names. The mask drops the file type bits and keeps the
// permissions with setuid, setgid and sticky: 0100640 becomes 0640.
mode_t ModeOf(const std::string& path) {
  // The keyword struct is needed here, since the function of the same name hides the type.
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// POSIX umask hands out the old mask only while setting a new one, so the mask is cleared for a
// moment and put back. It belongs to the whole process: no other thread may create files in
// between.
mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Odd width: 24-bit rows would need padding, 32-bit rows must have none.
TBitmap32 MixedAlphaBitmap() {
  // Six pixels at width 3 make two rows. The alphas take in 0, 255 and values between, so forcing
  // pixels opaque or multiplying colours by alpha would change the bytes.
  return BitmapOf(3, {Color32(1, 2, 3, 4), Color32(5, 6, 7, 0), Color32(8, 9, 10, 255),
                      Color32(11, 12, 13, 128), Color32(14, 15, 16, 1), Color32(17, 18, 19, 2)});
}

TEST(EncodeBmp32Test, WritesTheHeaderOfAnExport) {
  // 260 x 237 pixels at 4 bytes are 246480 bytes; with the 54 bytes of headers the file has
  // 246534.
  TBitmap32 capture(260, 237);
  capture.Clear(kOpaqueBlack);
  const std::vector<std::uint8_t> bytes = EncodeBmp32(capture);
  ASSERT_EQ(bytes.size(), 246534u);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  struct Field {
    std::size_t offset;
    std::size_t size;
    std::uint32_t value;
  };
  // The height is stored negative, which marks the top row as first in the file; as an unsigned
  // value, -237 is 4294967059.
  const Field fields[] = {
      {2, 4, 246534},  {6, 4, 0},    {10, 4, 54},
      {14, 4, 40},     {18, 4, 260}, {22, 4, static_cast<std::uint32_t>(-237)},
      {26, 2, 1},      {28, 2, 32},  {30, 4, 0},
      {34, 4, 246480}, {38, 4, 0},   {42, 4, 0},
      {46, 4, 0},      {50, 4, 0},
  };
  for (const Field& f : fields) {
    // The 2-byte fields need their own read: four bytes from offset 26 would take in the next
    // field too and give 1 + 32 * 65536 = 2097153.
    const std::uint32_t value =
        f.size == 2 ? std::uint32_t{bytes[f.offset]} | std::uint32_t{bytes[f.offset + 1]} << 8
                    : Le32(bytes, f.offset);
    EXPECT_EQ(value, f.value) << "field at offset " << f.offset;
  }
}

TEST(EncodeBmp32Test, StoresPixelsTopRowFirstAsTheyAre) {
  const TBitmap32 bitmap = MixedAlphaBitmap();
  const std::vector<std::uint8_t> bytes = EncodeBmp32(bitmap);
  ASSERT_EQ(bytes.size(), 54u + 24u);
  EXPECT_EQ(Le32(bytes, 2), 78u);
  EXPECT_EQ(Le32(bytes, 18), 3u);
  EXPECT_EQ(static_cast<std::int32_t>(Le32(bytes, 22)), -2);
  EXPECT_EQ(Le32(bytes, 34), 24u);
  const std::vector<std::uint8_t> pixels(bytes.begin() + 54, bytes.end());
  // Each pixel is stored blue, green, red, alpha, so Color32(1, 2, 3, 4) becomes 3, 2, 1, 4. The
  // second row starts right after the first one's 12 bytes.
  EXPECT_EQ(pixels, (std::vector<std::uint8_t>{3,  2,  1,  4,   7,  6,  5,  0, 10, 9,  8,  255,
                                               13, 12, 11, 128, 16, 15, 14, 1, 19, 18, 17, 2}));
}

// The colour under alpha 0 must survive the round trip too, as the pixels are compared whole.
TEST(EncodeBmp32Test, ReadsBackAsAPlain32BitBmpWithItsAlpha) {
  const TBitmap32 bitmap = MixedAlphaBitmap();
  const TBitmap32 read = DecodeBmp(EncodeBmp32(bitmap));
  ASSERT_EQ(read.Width(), 3);
  ASSERT_EQ(read.Height(), 2);
  EXPECT_EQ(testing::PixelsOf(read), testing::PixelsOf(bitmap));
}

TEST(WriteBmp32FileTest, WritesANewFileWithTheUsualMode) {
  TempDir dir;
  const TBitmap32 bitmap = BitmapOf(2, {Color32(1, 2, 3, 255), Color32(4, 5, 6, 7)});
  const std::string path = dir.File("out.bmp");
  WriteBmp32File(bitmap, path);
  EXPECT_EQ(ReadFile(path), EncodeBmp32(bitmap));
  // With a umask of 022 this is 0644; a temporary file's tighter mode must not remain on the
  // result.
  EXPECT_EQ(ModeOf(path), 0666 & ~CurrentUmask());
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"out.bmp"});
}

TEST(WriteBmp32FileTest, ReplacesAnExistingFileKeepingItsMode) {
  TARVELIN_SKIP_ON_WINDOWS("Windows files have no permission bits");
  TempDir dir;
  const std::string path = dir.File("item.bmp");
  // Far longer than the 58 bytes that replace it, so any old tail left behind would fail the
  // comparison.
  WriteFile(path, std::vector<std::uint8_t>(300000, 0xAB));
  fs::permissions(path, static_cast<fs::perms>(0640));
  const TBitmap32 bitmap = BitmapOf(1, {Color32(9, 8, 7, 255)});
  WriteBmp32File(bitmap, path);
  EXPECT_EQ(ReadFile(path), EncodeBmp32(bitmap));
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"item.bmp"});
}

TEST(WriteBmp32FileTest, WritesThroughASymbolicLinkAndKeepsIt) {
  TARVELIN_SKIP_ON_WINDOWS("symbolic links take a privilege on Windows");
  TempDir dir;
  const std::string real = dir.File("real.bmp");
  const std::string link = dir.File("link.bmp");
  WriteFile(real, {1, 2, 3});
  // A relative target is resolved from the link's own folder, not from the working directory.
  fs::create_symlink("real.bmp", link);
  const TBitmap32 bitmap = BitmapOf(1, {Color32(9, 8, 7, 255)});
  WriteBmp32File(bitmap, link);
  // Renaming a new file over the link itself would leave a regular file here.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(real), EncodeBmp32(bitmap));
  EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"link.bmp", "real.bmp"}));
}

TEST(WriteBmp32FileTest, FailuresLeaveTheOldFileAndNoTemporary) {
  TARVELIN_SKIP_ON_WINDOWS("needs a child process as another user and a file size limit (fork)");
  const std::vector<std::uint8_t> old_bytes(100, 0x5A);
  // How the old file sits: the last two are written in place, not replaced.
  enum class Place { kPlain, kLockedFolder, kSecondName };
  struct Case {
    const char* name;
    const char* file;  // the target, relative to the folder
    mode_t old_mode;   // of an old file at the target; 0 for none
    Place place;
    bool limit_file_size;
    const char* reason;  // "" for the "Stream write error"
  };
  // The read-only file lies in a folder the child may write to, where a rename over it could
  // succeed; the write must be refused all the same.
  const Case cases[] = {
      {"read-only file", "item.bmp", 0444, Place::kPlain, false, "Permission denied"},
      {"missing folder", "missing/item.bmp", 0, Place::kPlain, false, "No such file or directory"},
      {"full disk", "item.bmp", 0666, Place::kPlain, true, ""},
      {"full disk, folder takes no new files", "item.bmp", 0666, Place::kLockedFolder, true, ""},
      {"full disk, file with a second name", "item.bmp", 0666, Place::kSecondName, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::all);  // writable by the child as nobody
    const fs::path folder = c.place == Place::kLockedFolder ? dir.path() / "locked" : dir.path();
    // Only the folder is made, not the "missing" part of a case's file, so that case still finds
    // no folder to write into.
    fs::create_directories(folder);
    const std::string path = (folder / c.file).string();
    if (c.old_mode != 0) {
      WriteFile(path, old_bytes);
      fs::permissions(path, static_cast<fs::perms>(c.old_mode));
    }
    if (c.place == Place::kSecondName) fs::create_hard_link(path, folder / "second.bmp");
    // Locked only once the old file is in it, since a folder with mode 0555 takes no new entries
    // from an ordinary user.
    if (c.place == Place::kLockedFolder) fs::permissions(folder, static_cast<fs::perms>(0555));
    const std::set<std::string> names_before = NamesIn(folder);
    // Encodes to 246534 bytes against 100 old ones, so a write in place that stops partway may
    // already have overwritten all of them; they must be back afterwards.
    TBitmap32 bitmap(260, 237);
    bitmap.Clear(kOpaqueBlack);
    const std::string message =
        WriteInChild([&] { WriteBmp32File(bitmap, path); }, c.limit_file_size);
    const std::string expected = *c.reason == '\0'
                                     ? "Stream write error"
                                     : "Cannot create file \"" + path + "\". " + c.reason;
    EXPECT_EQ(message, expected);
    if (c.old_mode != 0) {
      EXPECT_EQ(ReadFile(path), old_bytes);
    }
    EXPECT_EQ(NamesIn(folder), names_before);
    // Gives the owner write access again, without which an ordinary user could not remove the
    // folder's entries.
    fs::permissions(folder, fs::perms::owner_all);
  }
}

// The link's target does not exist yet, but its folder does. The file must appear there, with the
// link kept and no temporary left in either folder.
TEST(WriteBmp32FileTest, ADanglingSymbolicLinkGetsTheFileItNames) {
  TARVELIN_SKIP_ON_WINDOWS("symbolic links take a privilege on Windows");
  TempDir dir;
  fs::create_directory(dir.path() / "art");
  const std::string link = dir.File("link.bmp");
  fs::create_symlink("art/item.bmp", link);
  const TBitmap32 bitmap = BitmapOf(1, {Color32(9, 8, 7, 255)});
  WriteBmp32File(bitmap, link);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(dir.File("art/item.bmp")), EncodeBmp32(bitmap));
  EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"art", "link.bmp"}));
  EXPECT_EQ(NamesIn(dir.path() / "art"), std::set<std::string>{"item.bmp"});
}

TEST(WriteBmp32FileTest, AFileWithSeveralNamesStaysOneFile) {
  TempDir dir;
  const std::string path = dir.File("item.bmp");
  WriteFile(path, std::vector<std::uint8_t>(500, 1));
  // Both names now share one file. A rename over item.bmp would part them, leaving copy.bmp with
  // the 500 old bytes, so the new content has to go into the existing file.
  fs::create_hard_link(path, dir.File("copy.bmp"));
  const TBitmap32 bitmap = BitmapOf(1, {Color32(9, 8, 7, 255)});
  WriteBmp32File(bitmap, path);
  EXPECT_EQ(ReadFile(dir.File("copy.bmp")), EncodeBmp32(bitmap));
#ifndef _WIN32  // the C runtime's stat counts one name there
  EXPECT_EQ(fs::hard_link_count(path), 2u);
#endif
  EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"copy.bmp", "item.bmp"}));
}

TEST(WriteBmp32FileTest, AReplacedFileKeepsItsOwnerAndGroup) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows files have no owner and group ids";
#else
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  TempDir dir;
  const std::string path = dir.File("item.bmp");
  WriteFile(path, {1, 2, 3});
  // Differs from root's own id 0, which a file newly created by this process would normally carry.
  ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  WriteBmp32File(BitmapOf(1, {kOpaqueBlack}), path);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
#endif
}

TEST(WriteBmp32FileTest, APipeWithoutAReaderFailsInsteadOfHanging) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no FIFOs";
#else
  TempDir dir;
  const std::string path = dir.File("pipe");
  // A plain open for writing would wait here until a reader came. A non-blocking one fails at once
  // with ENXIO, the error whose text is expected below.
  ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
  try {
    WriteBmp32File(BitmapOf(1, {kOpaqueBlack}), path);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot create file \"" + path + "\". No such device or address");
  }
#endif
}

TEST(WriteBmp32FileTest, WritesIntoAPipeThatHasAReader) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows gives a pipe no path (/proc/self/fd)";
#else
  int pipe_fds[2];
  ASSERT_EQ(::pipe(pipe_fds), 0);
  const TBitmap32 bitmap = BitmapOf(1, {Color32(9, 8, 7, 255)});
  // The path opens the pipe anew by name. Its 58 bytes fit into the pipe's buffer; a large bitmap
  // would block, as this same thread reads only afterwards.
  WriteBmp32File(bitmap, "/proc/self/fd/" + std::to_string(pipe_fds[1]));
  ::close(pipe_fds[1]);
  std::vector<std::uint8_t> read(100);
  // With the write end closed, an empty pipe gives 0 here instead of waiting.
  const ssize_t n = ::read(pipe_fds[0], read.data(), read.size());
  ::close(pipe_fds[0]);
  // A failed read, -1, becomes an empty vector and so fails the comparison.
  read.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  EXPECT_EQ(read, EncodeBmp32(bitmap));
#endif
}

TEST(WriteBmp32FileTest, AWritableFileInAFolderThatTakesNoNewFilesIsWrittenInPlace) {
  TARVELIN_SKIP_ON_WINDOWS("needs a child process as another user (fork)");
  TempDir dir;
  const fs::path folder = dir.path() / "locked";
  fs::create_directory(folder);
  const std::string path = (folder / "item.bmp").string();
  WriteFile(path, std::vector<std::uint8_t>(500, 1));
  fs::permissions(path, static_cast<fs::perms>(0666));
  // The file is open to everyone but its folder takes no new names, so neither a temporary beside
  // it nor a rename is possible for the child.
  fs::permissions(folder, static_cast<fs::perms>(0555));
  fs::permissions(dir.path(), fs::perms::all);
  const TBitmap32 bitmap = BitmapOf(1, {Color32(9, 8, 7, 255)});
  // An empty message means that the child's write raised no error.
  EXPECT_EQ(WriteInChild([&] { WriteBmp32File(bitmap, path); }, false), "");
  EXPECT_EQ(ReadFile(path), EncodeBmp32(bitmap));
  EXPECT_EQ(NamesIn(folder), std::set<std::string>{"item.bmp"});
  fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace
}  // namespace tarvelin
