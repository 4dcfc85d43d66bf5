// SPDX-License-Identifier: MIT
#include "gumps/write/gump_put.h"

#include "base/error.h"
#include "gumps/container/gump_file.h"
#include "gumps/container/uop_index.h"
#include "gumps/write/backup.h"
#include "gumps/write/gump_encode.h"
#include "gumps/write/mul_put.h"
#include "gumps/write/uop_put.h"

namespace tarvelin {

namespace {

// Puts gumps into a client folder's art while holding locks on its files. Put checks its
// arguments, makes the backups on first use, has Change write through PutMulGump or PutUopGump,
// and has CheckReadBack decode the result afresh. A failed write is reversed from the change's
// log, while a gump that reads back wrong brings back the backups and closes the object to further
// puts. Whether idx_ is set decides between MUL and UOP throughout.
constexpr std::int32_t kMaxGumpId = 65535;

bool SameGump(const GumpWords& a, const GumpWords& b) {
  return a.width == b.width && a.height == b.height && a.words == b.words;
}

std::string Quoted(const std::vector<std::string>& paths) {
  std::string listed;
  for (const std::string& path : paths) listed += (listed.empty() ? "\"" : ", \"") + path + "\"";
  return listed;
}

}  // namespace

void CheckGumpId(std::int64_t id) {
  if (id < 0 || id > kMaxGumpId) {
    throw Error("Gump ids are 0.." + std::to_string(kMaxGumpId) + ", not " + std::to_string(id));
  }
}

GumpPut::GumpPut(const std::string& folder, WriteSeam seam) : seam_(std::move(seam)) {
  const GumpArt art = GumpArt::OpenFolder(folder);
  note_ = art.FolderNote();
  if (const std::string* idx = art.IndexPath()) idx_ = std::make_unique<LockedFile>(*idx);
  art_ = std::make_unique<LockedFile>(art.ArtPath());
}

GumpPut::~GumpPut() = default;

std::vector<std::string> GumpPut::Paths() const {
  // Backups are made in this order, and CheckReadBack pairs them with the paths by position.
  if (idx_) return {idx_->Path(), art_->Path()};
  return {art_->Path()};
}

GumpArt GumpPut::Reader() const {
  if (idx_) return GumpArt::OpenMul(idx_->Path(), art_->Path());
  return GumpArt::OpenUop(art_->Path());
}

bool GumpPut::Put(std::int32_t id, const GumpWords& gump) {
  CheckGumpId(id);
  CheckGumpSides(gump.width, gump.height);
  if (restored_) {
    throw Error("\"" + ArtPath() + "\" was restored from its backup; nothing more is put into it");
  }
  // Read again under the lock: the files may have changed since the last put.
  const bool replaces = Reader().HasGump(id);
  // Made once per object, so restoring them also takes back the earlier puts that succeeded.
  if (backups_.empty()) {
    for (const std::string& path : Paths()) backups_.push_back(BackUpBeside(path));
  }
  Change(id, gump);
  CheckReadBack(id, gump);
  return replaces;
}

void GumpPut::Change(std::int32_t id, const GumpWords& gump) {
  // One log per put: undoing a failed put leaves the earlier ones in place.
  ContainerChange change(seam_);
  try {
    if (idx_) {
      PutMulGump(*idx_, *art_, id, gump, change);
    } else {
      const GumpFile file(art_->Path());
      PutUopGump(*art_, UopIndex(file), id, gump, change);
    }
  } catch (const Error& error) {
    if (change.Undo()) throw Error(error.what() + ("; \"" + ArtPath() + "\" is as it was"));
    throw Error(error.what() + ("; its backup is " + Quoted(backups_)));
  }
}

void GumpPut::CheckReadBack(std::int32_t id, const GumpWords& gump) {
  std::string problem;
  try {
    if (!SameGump(Reader().ReadGumpWords(id), gump)) problem = "differs from what was written";
  } catch (const Error& error) {
    // Kept as a problem rather than passed on, so that a gump that cannot be read also leads to
    // the restore below.
    problem = std::string("does not read: ") + error.what();
  }
  if (problem.empty()) return;
  // Set first, so that the object stays closed even when restoring raises.
  restored_ = true;
  const std::vector<std::string> paths = Paths();
  for (std::size_t i = 0; i < paths.size(); ++i) RestoreBackup(backups_[i], paths[i]);
  throw Error("Gump " + std::to_string(id) + " read back from \"" + ArtPath() + "\" " + problem +
              "; restored from " + Quoted(backups_));
}

}  // namespace tarvelin
