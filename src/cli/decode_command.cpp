// SPDX-License-Identifier: MIT
#include <ostream>

#include "cli/commands.h"
#include "cli/message_paths.h"
#include "cli/named_faults.h"
#include "cli/picture_output.h"
#include "files/item_reader.h"
#include "image/bitmap32.h"

namespace tarvelin {

// Decodes one item image and writes it as a BMP, whatever the ending of OUT_FILE. Both names are
// made absolute, and the read runs inside NamingStreamFaults with the item's path; errors are left
// to RunCli.
int DecodeCommand(const CommandArgs& args, std::ostream&, std::ostream& err) {
  if (args.size() != 2) {
    err << "Usage: tarvelin-cli decode ITEM_FILE OUT_FILE\n";
    return 2;
  }
  const std::string item_file = AbsolutePath(args[0]);
  TBitmap32 image;
  NamingStreamFaults(item_file, [&] { ReadItemImage(item_file, image); });
  WritePicture(image, AbsolutePath(args[1]), PictureFormat::kBmp, false);
  return 0;
}

}  // namespace tarvelin
