// SPDX-License-Identifier: MIT
#include "gumps/gump_art.h"

#include <memory>
#include <mutex>
#include <span>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "base/error.h"
#include "gumps/beside_thread.h"
#include "gumps/client_folder.h"
#include "gumps/gump_file.h"
#include "gumps/mul_index.h"
#include "gumps/stored_gump.h"
#include "gumps/uop_hash.h"
#include "gumps/uop_index.h"

namespace tarvelin {

// The threads beside a UOP container's reads, started by the first read that
// can use them, so that opening costs no thread: two where the processor runs
// four threads or more at once, otherwise one, as a second thread waiting
// awake would take turns with the reading thread for a processor.
struct BesideThreads {
  std::once_flag started;
  std::vector<std::unique_ptr<BesideThread>> threads;
  // The same threads, as the span a read takes.
  std::vector<BesideThread*> all;

  // The threads, all taken for this caller; none while another read has
  // them, or when they cannot be started (the read goes on without them).
  std::span<BesideThread* const> Take() {
    try {
      std::call_once(started, [this] {
        const unsigned count = std::thread::hardware_concurrency() >= 4 ? 2 : 1;
        std::vector<std::unique_ptr<BesideThread>> made;
        for (unsigned k = 0; k < count; ++k) made.push_back(std::make_unique<BesideThread>());
        for (const auto& thread : made) all.push_back(thread.get());
        threads = std::move(made);
      });
    } catch (const std::system_error&) {
      return {};
    }
    if (!all.front()->TryAcquire()) return {};
    // The others are given back before the first (BesideThreadsTaken), so
    // they are free when it is.
    for (BesideThread* thread : std::span(all).subspan(1)) thread->TryAcquire();
    return all;
  }
};

namespace {

// Gives taken BesideThreads back when the read ends, the first last.
struct BesideThreadsTaken {
  std::span<BesideThread* const> threads;
  ~BesideThreadsTaken() {
    for (auto thread = threads.rbegin(); thread != threads.rend(); ++thread) (*thread)->Release();
  }
};

}  // namespace

GumpArt::GumpArt(std::unique_ptr<GumpFile> art, std::unique_ptr<GumpFile> idx,
                 std::unique_ptr<UopIndex> uop)
    : art_(std::move(art)),
      idx_(std::move(idx)),
      uop_(std::move(uop)),
      beside_threads_(uop_ ? std::make_unique<BesideThreads>() : nullptr) {}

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
  const GumpLocation location = LocateOrRaise(id);
  const BesideThreadsTaken taken{beside_threads_ &&
                                         location.compression ==
                                             static_cast<std::int32_t>(GumpCompression::kZlibRanked)
                                     ? beside_threads_->Take()
                                     : std::span<BesideThread* const>{}};
  return ReadGumpBitmap(*art_, location, hue, {ArtPath(), id}, taken.threads);
}

}  // namespace tarvelin
