// SPDX-License-Identifier: MIT
#include "gumps/gump_art.h"

#include <utility>

#include "base/error.h"
#include "gumps/client_folder.h"
#include "gumps/gump_file.h"
#include "gumps/mul_index.h"
#include "gumps/stored_gump.h"
#include "gumps/uop_hash.h"
#include "gumps/uop_index.h"

namespace tarvelin {

GumpArt::GumpArt(std::unique_ptr<GumpFile> art, std::unique_ptr<GumpFile> idx,
                 std::unique_ptr<UopIndex> uop)
    : art_(std::move(art)), idx_(std::move(idx)), uop_(std::move(uop)) {}

GumpArt::GumpArt(GumpArt&&) noexcept = default;
GumpArt& GumpArt::operator=(GumpArt&&) noexcept = default;
GumpArt::~GumpArt() = default;

GumpArt GumpArt::OpenFolder(const std::string& folder) {
  if (const auto uop = FindClientFile(folder, "gumpartLegacyMUL.uop")) return OpenUop(*uop);
  const auto idx = FindClientFile(folder, "gumpidx.mul");
  const auto art = FindClientFile(folder, "gumpart.mul");
  if (!idx || !art) {
    throw Error("The folder \"" + folder +
                "\" holds no gump art: neither gumpartLegacyMUL.uop nor gumpidx.mul with "
                "gumpart.mul");
  }
  return OpenMul(*idx, *art);
}

GumpArt GumpArt::OpenUop(const std::string& path) {
  auto art = std::make_unique<GumpFile>(path);
  auto index = std::make_unique<UopIndex>(*art);
  return GumpArt(std::move(art), nullptr, std::move(index));
}

GumpArt GumpArt::OpenMul(const std::string& idx_path, const std::string& art_path) {
  auto idx = std::make_unique<GumpFile>(idx_path);
  return GumpArt(std::make_unique<GumpFile>(art_path), std::move(idx), nullptr);
}

const std::string& GumpArt::ArtPath() const { return art_->Path(); }

std::optional<GumpLocation> GumpArt::Locate(std::int32_t id) const {
  if (uop_) return uop_->Find(UopNameHash(GumpEntryName(id)));
  return ReadMulLocation(*idx_, id);
}

bool GumpArt::HasGump(std::int32_t id) const { return Locate(id).has_value(); }

StoredGump GumpArt::ReadStored(std::int32_t id) const {
  const std::optional<GumpLocation> location = Locate(id);
  if (!location) {
    throw Error("The gump art file \"" + ArtPath() + "\" holds no gump " + std::to_string(id));
  }
  return ReadStoredGump(*art_, *location, {ArtPath(), id});
}

GumpWords GumpArt::ReadGumpWords(std::int32_t id) const {
  return ReadStored(id).Words({ArtPath(), id});
}

TBitmap32 GumpArt::ReadGump(std::int32_t id, const GameHue* hue) const {
  return ReadStored(id).Bitmap(hue, {ArtPath(), id});
}

}  // namespace tarvelin
