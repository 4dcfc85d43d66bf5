// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gumps/container/gump_location.h"
#include "gumps/decode/gump_words.h"
#include "image/bitmap32.h"
#include "image/game_hue.h"

namespace tarvelin {

class GumpFile;
class UopIndex;

// The gump art of a game client: gumps by id, read from the art file on demand.
// Opening reads only the index; each gump read reads that gump's bytes alone.
// Reads may run on several threads at once.
class GumpArt {
 public:
  // The gump art in folder: "gumpartLegacyMUL.uop" when the folder holds it,
  // otherwise "gumpidx.mul" with "gumpart.mul", names matched as
  // MatchClientFile does. Raises "Cannot open folder "<folder>". <reason>" when
  // the folder cannot be listed, an error naming the folder and any file of
  // those names that is not a regular file when it holds neither, and what
  // OpenUop and OpenMul raise. When the container is read beside MUL files,
  // every error it gives ends "(read from <container>; the folder also holds
  // <the MUL files>)".
  static GumpArt OpenFolder(const std::string& folder);

  // The UOP container at path, its block chain walked. Raises "Cannot open
  // file ..." and the faults of the header and block chain, naming the file
  // (UopIndex).
  static GumpArt OpenUop(const std::string& path);

  // The gumpidx.mul at idx_path with the gumpart.mul at art_path; opens both
  // and reads nothing yet (records are read on demand). Raises "Cannot open
  // file ...".
  static GumpArt OpenMul(const std::string& idx_path, const std::string& art_path);

  GumpArt(GumpArt&&) noexcept;
  GumpArt& operator=(GumpArt&&) noexcept;
  ~GumpArt();

  // The file the gumps' bytes come from.
  const std::string& ArtPath() const;

  // gumpidx.mul's path; null for a UOP container.
  const std::string* IndexPath() const;

  // What OpenFolder ends its errors with: which file was read and which MUL
  // files the folder also holds; "" when it holds no others.
  const std::string& FolderNote() const { return note_; }

  // Whether the index has an entry for gump id (its data is not checked).
  // Raises "Stream read error" when reading the index fails.
  bool HasGump(std::int32_t id) const;

  // The stored words of gump id. Raises an error naming the art file when it
  // has no gump id, and when the gump's bytes lie outside the file or are
  // malformed (ReadStoredGump); "Stream read error" when reading fails.
  GumpWords ReadGumpWords(std::int32_t id) const;

  // Gump id as the game draws it, under hue when one is given (GumpBitmap of
  // its words). Raises as ReadGumpWords.
  TBitmap32 ReadGump(std::int32_t id, const GameHue* hue = nullptr) const;

 private:
  GumpArt(std::unique_ptr<GumpFile> art, std::unique_ptr<GumpFile> idx,
          std::unique_ptr<UopIndex> uop);
  std::optional<GumpLocation> Locate(std::int32_t id) const;
  GumpLocation LocateOrRaise(std::int32_t id) const;

  std::unique_ptr<GumpFile> art_;
  std::unique_ptr<GumpFile> idx_;  // gumpidx.mul; null for a UOP container
  std::unique_ptr<UopIndex> uop_;  // null for gumpidx.mul and gumpart.mul
  std::string note_;               // what ends its errors (OpenFolder)
};

}  // namespace tarvelin
