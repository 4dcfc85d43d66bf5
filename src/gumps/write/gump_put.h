// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/file_lock.h"
#include "gumps/decode/gump_art.h"
#include "gumps/decode/gump_words.h"
#include "gumps/write/container_change.h"

namespace tarvelin {

// Raises "Gump ids are 0..65535, not <id>" for an id outside 0..65535.
void CheckGumpId(std::int64_t id);

// Gumps put one after another into the gump art of a client folder, in the
// container the folder is read from. What the put commands and the window
// write with; nothing else writes into a client folder.
class GumpPut {
 public:
  // The container GumpArt::OpenFolder(folder) reads (the UOP container when the
  // folder holds one), its index read first so that one that does not read is
  // refused with OpenFolder's errors before anything is written; then its files
  // are locked (LockedFile's errors: missing, read-only, in use by another
  // program). seam goes to each put's ContainerChange.
  explicit GumpPut(const std::string& folder, WriteSeam seam = {});
  ~GumpPut();
  GumpPut(const GumpPut&) = delete;
  GumpPut& operator=(const GumpPut&) = delete;

  // The file the gumps' bytes go to: the UOP container or gumpart.mul.
  const std::string& ArtPath() const { return art_->Path(); }
  // The files written: the container, or gumpidx.mul and gumpart.mul.
  std::vector<std::string> Paths() const;
  // "" or, when the folder also holds MUL files that are not written,
  // " (read from <container>; the folder also holds <the MUL files>)".
  const std::string& FolderNote() const { return note_; }
  // The backups made so far, one for each of Paths().
  const std::vector<std::string>& Backups() const { return backups_; }

  // Puts gump in as gump id; true when it replaced one. Raises as CheckGumpId
  // and CheckGumpSides before anything is written.
  // Before the first change the files are backed up (BackUpBeside). A failed
  // write puts the files back as they were (ContainerChange) and raises its
  // error, followed by "; <art> is as it was". Once written, the gump is read
  // back through GumpArt and compared; a difference restores the backups and
  // raises "Gump <id> read back from <art> <what>; restored from <backups>",
  // after which the object puts nothing more.
  bool Put(std::int32_t id, const GumpWords& gump);

 private:
  GumpArt Reader() const;
  void Change(std::int32_t id, const GumpWords& gump);
  void CheckReadBack(std::int32_t id, const GumpWords& gump);

  WriteSeam seam_;
  std::string note_;
  std::unique_ptr<LockedFile> idx_;  // null for a UOP container
  std::unique_ptr<LockedFile> art_;
  std::vector<std::string> backups_;
  bool restored_ = false;
};

}  // namespace tarvelin
