// SPDX-License-Identifier: MIT
#include "cli/gump_destination.h"

#include "cli/out_folder.h"
#include "cli/picture_output.h"
#include "gumps/write/gump_encode.h"

namespace tarvelin {

namespace {

// Renders an item and delivers it as a gump to one of two places: a PNG under the external folder,
// or the client's gump art through put_. The constructor chooses once, and put_ is set exactly
// when external_ is empty, which Put and BackupLine rely on. The render inputs are read a single
// time and reused by each Put, so a run over many items shares them.
std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

}  // namespace

GumpDestination::GumpDestination(const PutOptions& options)
    : render_(options.render),
      inputs_(ReadRenderInputs(options.render)),
      external_(options.external) {
  // The modern client's pictures keep the item's alpha; a gump has none.
  render_.alpha = external_.has_value();
  if (!external_) put_ = std::make_unique<GumpPut>(*options.client);
}

std::string GumpDestination::Put(std::int64_t id, const std::string& item_file) {
  // Comes before the rendering, so a bad id costs no work and the cast to 32 bits below cannot
  // change the number.
  CheckGumpId(id);
  RenderOptions options = render_;
  options.item_file = item_file;
  const TBitmap32 picture = RenderPicture(options, inputs_);
  const std::string number = std::to_string(id);
  if (external_) {
    const std::string folder = *external_ + "/ExternalImages/gumps";
    MakeOutFolder(folder);
    const std::string path = folder + "/" + number + ".png";
    WritePicture(picture, path, PictureFormat::kPng, true);
    return "Wrote gump " + number + " as " + Quoted(path);
  }
  const bool replaced = put_->Put(static_cast<std::int32_t>(id), GumpWordsOfPicture(picture));
  return (replaced ? "Replaced gump " : "Added gump ") + number + " in " + Quoted(put_->ArtPath()) +
         put_->FolderNote();
}

std::string GumpDestination::BackupLine() const {
  if (!put_ || put_->Backups().empty()) return "";
  std::string line = "Backup: ";
  for (std::size_t i = 0; i < put_->Backups().size(); ++i) {
    line += (i == 0 ? "" : ", ") + Quoted(put_->Backups()[i]);
  }
  return line;
}

}  // namespace tarvelin
