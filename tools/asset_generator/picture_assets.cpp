// SPDX-License-Identifier: MIT
#include "asset_generator/picture_assets.h"

#include "asset_generator/app_icon.h"
#include "asset_generator/bmp_encoding.h"
#include "asset_generator/menu_pictures.h"
#include "asset_generator/output_files.h"
#include "asset_generator/sample_items.h"

namespace tarvelin {

// Writes the files one after another, so the first Error ends the run: files already written stay
// and the later ones are not attempted.
void WritePictureAssets(const QString& root) {
  WriteFileBytes(root + "/assets/menu/open.bmp", EncodeBmp24(OpenPicture()));
  WriteFileBytes(root + "/assets/menu/save.bmp", EncodeBmp24(SavePicture()));
  WritePng(root + "/assets/icon/tarvelin.png", AppIcon());
  WriteIco(root + "/assets/icon/tarvelin.ico", AppIcon());
  WriteFileBytes(root + "/assets/samples/tunic.bmp", EncodeBmp24(SampleTunic()));
  WriteFileBytes(root + "/assets/samples/vest.bmp", EncodeBmp24(SampleVest()));
  WritePng(root + "/assets/samples/mantle.png", SampleMantle());
  // The sash has translucent edges, so it takes the encoding with alpha, unlike the tunic and vest
  // on opaque black.
  WriteFileBytes(root + "/assets/samples/sash.bmp", EncodeBmp32WithAlpha(SampleSash()));
}

}  // namespace tarvelin
