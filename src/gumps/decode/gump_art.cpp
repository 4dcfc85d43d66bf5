// SPDX-License-Identifier: MIT
#include "gumps/decode/gump_art.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"
#include "gumps/container/client_folder.h"
#include "gumps/container/gump_file.h"
#include "gumps/container/mul_index.h"
#include "gumps/container/uop_hash.h"
#include "gumps/container/uop_index.h"
#include "gumps/decode/stored_gump.h"

namespace tarvelin {

// Opens a client's gump art, either one UOP container or an index file with its art file, and
// reads gumps from it by id. OpenUop sets uop_ and OpenMul sets idx_, and Locate goes by which one
// is there. The location it gives is read from art_ by ReadStoredGump, whose result becomes words
// or a bitmap. Errors from lookups and reads pass through WithNote, which adds what OpenFolder
// left in note_.
GumpArt::GumpArt(std::unique_ptr<GumpFile> art, std::unique_ptr<GumpFile> idx,
                 std::unique_ptr<UopIndex> uop)
    : art_(std::move(art)), idx_(std::move(idx)), uop_(std::move(uop)) {}

// Defaulted here, where GumpFile and UopIndex are complete: the header only declares them, and
// unique_ptr cannot delete an incomplete type.
GumpArt::GumpArt(GumpArt&&) noexcept = default;
GumpArt& GumpArt::operator=(GumpArt&&) noexcept = default;
GumpArt::~GumpArt() = default;

namespace {

std::string FileName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& names) {
  std::string listed;
  for (std::size_t i = 0; i < names.size(); ++i) {
    listed += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  }
  return listed;
}

// read(), its Error followed by note.
template <typename Read>
auto WithNote(const std::string& note, Read read) {
  try {
    return read();
  } catch (const Error& error) {
    // The rethrow keeps the exception as it was thrown; with a note, a new Error takes its place.
    if (note.empty()) throw;
    throw Error(error.what() + note);
  }
}

}  // namespace

GumpArt GumpArt::OpenFolder(const std::string& folder) {
  const ClientFileMatch uop = MatchClientFile(folder, "gumpartLegacyMUL.uop");
  const ClientFileMatch idx = MatchClientFile(folder, "gumpidx.mul");
  const ClientFileMatch art = MatchClientFile(folder, "gumpart.mul");
  if (uop.path) {
    // The container is read even beside MUL files, and what it lacks is not
    // looked for in them: its faults say which file was read.
    std::vector<std::string> others;
    for (const ClientFileMatch* mul : {&idx, &art}) {
      if (mul->path) others.push_back(FileName(*mul->path));
    }
    const std::string note = others.empty() ? ""
                                            : " (read from " + FileName(*uop.path) +
                                                  "; the folder also holds " + Listed(others) + ")";
    // No object holds the note while OpenUop runs, so it is added to the opening errors here and
    // stored for the reads to come.
    GumpArt gumps = WithNote(note, [&] { return OpenUop(*uop.path); });
    gumps.note_ = note;
    return gumps;
  }
  // Both are needed: one MUL file alone goes on to the error below.
  if (idx.path && art.path) return OpenMul(*idx.path, *art.path);
  std::string message = "The folder \"" + folder +
                        "\" holds no gump art: neither gumpartLegacyMUL.uop nor gumpidx.mul with "
                        "gumpart.mul";
  std::vector<std::string> odd;
  for (const ClientFileMatch* match : {&uop, &idx, &art}) {
    odd.insert(odd.end(), match->not_regular.begin(), match->not_regular.end());
  }
  if (!odd.empty()) {
    message += "; " + Listed(odd) +
               (odd.size() == 1 ? " is not a regular file" : " are not regular files");
  }
  throw Error(message);
}

GumpArt GumpArt::OpenUop(const std::string& path) {
  auto art = std::make_unique<GumpFile>(path);
  // The index keeps a reference to the file, which stays good when the pointer moves, as the file
  // itself stays put on the heap.
  auto index = std::make_unique<UopIndex>(*art);
  return GumpArt(std::move(art), nullptr, std::move(index));
}

GumpArt GumpArt::OpenMul(const std::string& idx_path, const std::string& art_path) {
  // Opened first, so when neither file opens the error is about the index.
  auto idx = std::make_unique<GumpFile>(idx_path);
  return GumpArt(std::make_unique<GumpFile>(art_path), std::move(idx), nullptr);
}

const std::string& GumpArt::ArtPath() const { return art_->Path(); }

const std::string* GumpArt::IndexPath() const { return idx_ ? &idx_->Path() : nullptr; }

std::optional<GumpLocation> GumpArt::Locate(std::int32_t id) const {
  // The id is looked up by its entry's name, not by position, so a negative id is hashed like any
  // other.
  if (uop_) return uop_->Find(UopNameHash(GumpEntryName(id)));
  return ReadMulLocation(*idx_, id);
}

bool GumpArt::HasGump(std::int32_t id) const {
  // Locate, not LocateOrRaise: a missing gump is an answer here, not an error.
  return WithNote(note_, [&] { return Locate(id).has_value(); });
}

GumpLocation GumpArt::LocateOrRaise(std::int32_t id) const {
  const std::optional<GumpLocation> location = Locate(id);
  if (!location) {
    // The note is left out, as ReadGumpWords and ReadGump call this inside WithNote.
    throw Error("The gump art file \"" + ArtPath() + "\" holds no gump " + std::to_string(id));
  }
  return *location;
}

GumpWords GumpArt::ReadGumpWords(std::int32_t id) const {
  const GumpSource source{ArtPath(), id};
  return WithNote(note_,
                  [&] { return ReadStoredGump(*art_, LocateOrRaise(id), source).Words(source); });
}

TBitmap32 GumpArt::ReadGump(std::int32_t id, const GameHue* hue) const {
  const GumpSource source{ArtPath(), id};
  return WithNote(
      note_, [&] { return ReadStoredGump(*art_, LocateOrRaise(id), source).Bitmap(hue, source); });
}

}  // namespace tarvelin
