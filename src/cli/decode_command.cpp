// SPDX-License-Identifier: MIT
#include <ostream>

#include "cli/commands.h"
#include "cli/message_paths.h"
#include "files/bmp/bmp_writer.h"
#include "files/item_reader.h"
#include "image/bitmap32.h"

namespace tarvelin {

// Converts an item image file into a 32-bit BMP. The image is read in full before the write
// starts, so an exception from reading leaves OUT_FILE untouched.
int DecodeCommand(const CommandArgs& args, std::ostream&, std::ostream& err) {
  if (args.size() != 2) {
    err << "Usage: tarvelin-cli decode ITEM_FILE OUT_FILE\n";
    return 2;
  }
  TBitmap32 image;
  ReadItemImage(AbsolutePath(args[0]), image);
  WriteBmp32File(image, AbsolutePath(args[1]));
  return 0;
}

}  // namespace tarvelin
