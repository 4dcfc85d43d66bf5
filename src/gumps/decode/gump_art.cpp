// SPDX-License-Identifier: MIT
#include "gumps/decode/gump_art.h"

#include <memory>
#include <utility>

#include "base/error.h"
#include "gumps/container/client_folder.h"
#include "gumps/container/gump_file.h"
#include "gumps/container/mul_index.h"
#include "gumps/container/uop_hash.h"
#include "gumps/container/uop_index.h"
#include "gumps/decode/stored_gump.h"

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

GumpLocation GumpArt::LocateOrRaise(std::int32_t id) const {
  const std::optional<GumpLocation> location = Locate(id);
  if (!location) {
    throw Error("The gump art file \"" + ArtPath() + "\" holds no gump " + std::to_string(id));
  }
  return *location;
}

GumpWords GumpArt::ReadGumpWords(std::int32_t id) const {
  const GumpSource source{ArtPath(), id};
  return ReadStoredGump(*art_, LocateOrRaise(id), source).Words(source);
}

TBitmap32 GumpArt::ReadGump(std::int32_t id, const GameHue* hue) const {
  const GumpSource source{ArtPath(), id};
  return ReadStoredGump(*art_, LocateOrRaise(id), source).Bitmap(hue, source);
}

}  // namespace tarvelin
