// SPDX-License-Identifier: MIT
#include "wuffs_peer.h"

#include <stdlib.h>

#define WUFFS_IMPLEMENTATION
#define WUFFS_CONFIG__MODULES
#define WUFFS_CONFIG__MODULE__BASE
#define WUFFS_CONFIG__MODULE__ADLER32
#define WUFFS_CONFIG__MODULE__CRC32
#define WUFFS_CONFIG__MODULE__DEFLATE
#define WUFFS_CONFIG__MODULE__ZLIB
#define WUFFS_CONFIG__MODULE__PNG
#define WUFFS_CONFIG__MODULE__BMP
#include "wuffs-v0.4.c"

// Failures before there are pixels jump to done, later ones to fail, and success skips fail; the
// caller must release the returned buffer.
void* WuffsPeerDecode(WuffsPeerFormat format, const uint8_t* file, size_t size,
                      WuffsPeerAllocate allocate, WuffsPeerFree release) {
  wuffs_base__image_decoder* decoder =
      format == kWuffsPeerPng ? wuffs_png__decoder__alloc_as__wuffs_base__image_decoder()
                              : wuffs_bmp__decoder__alloc_as__wuffs_base__image_decoder();
  if (!decoder) return NULL;
  void* pixels = NULL;
  void* work = NULL;
  wuffs_base__io_buffer source = wuffs_base__ptr_u8__reader((uint8_t*)file, size, /*closed=*/true);
  wuffs_base__image_config config;
  // A null repr means success, so a suspension counts as failure too; source keeps its position
  // for decode_frame below.
  if (wuffs_base__image_decoder__decode_image_config(decoder, &config, &source).repr) goto done;
  const uint32_t width = wuffs_base__pixel_config__width(&config.pixcfg);
  const uint32_t height = wuffs_base__pixel_config__height(&config.pixcfg);
  // Replaces the file's own pixel format, so that Wuffs converts to four bytes a pixel.
  wuffs_base__pixel_config__set(&config.pixcfg, WUFFS_BASE__PIXEL_FORMAT__BGRA_NONPREMUL,
                                WUFFS_BASE__PIXEL_SUBSAMPLING__NONE, width, height);
  // The cast widens before multiplying: with a 64-bit size_t, 65536 x 65536 gives 17179869184
  // bytes, where 32-bit arithmetic would wrap to 0.
  const size_t pixel_bytes = (size_t)width * height * 4;
  pixels = allocate(pixel_bytes);
  if (!pixels) goto done;
  wuffs_base__pixel_buffer buffer;
  if (wuffs_base__pixel_buffer__set_from_slice(&buffer, &config.pixcfg,
                                               wuffs_base__make_slice_u8(pixels, pixel_bytes))
          .repr) {
    goto fail;
  }
  const uint64_t work_bytes = wuffs_base__image_decoder__workbuf_len(decoder).max_incl;
  // With no work buffer needed, work stays NULL and its slice is empty.
  if (work_bytes > 0) {
    work = allocate((size_t)work_bytes);
    if (!work) goto fail;
  }
  if (wuffs_base__image_decoder__decode_frame(
          decoder, &buffer, &source, WUFFS_BASE__PIXEL_BLEND__SRC,
          wuffs_base__make_slice_u8(work, (size_t)work_bytes), NULL)
          .repr) {
    goto fail;
  }
  goto done;
// Reached only with pixels allocated; clearing the pointer makes the shared exit return NULL.
fail:
  release(pixels);
  pixels = NULL;
done:
  if (work) release(work);
  // Wuffs allocated the decoder with the C library, not with allocate, so release must not get it.
  free(decoder);
  return pixels;
}
