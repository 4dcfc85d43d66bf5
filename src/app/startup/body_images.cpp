// SPDX-License-Identifier: MIT
#include "app/startup/body_images.h"

#include "files/stored_body_images.h"
#include "files/body_image.h"

namespace tarvelin {

// Decodes each stored image into the same place of the list, where grpGump's item index later
// finds it.
TBitmap32List LoadBodyImages() {
  return {DecodeBodyImage(kStoredBodyImages[0]), DecodeBodyImage(kStoredBodyImages[1]),
          DecodeBodyImage(kStoredBodyImages[2]), DecodeBodyImage(kStoredBodyImages[3])};
}

}  // namespace tarvelin
