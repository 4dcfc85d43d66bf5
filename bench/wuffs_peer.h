// SPDX-License-Identifier: MIT
// Wuffs, the fastest public PNG decoder, as a peer in the decode benchmark. Its
// single-file release is compiled in a C translation unit of the benchmark build
// only, behind this plain interface.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void* (*WuffsPeerAllocate)(size_t size);
typedef void (*WuffsPeerFree)(void* buffer);

// The kind of image WuffsPeerDecode reads.
typedef enum { kWuffsPeerPng, kWuffsPeerBmp } WuffsPeerFormat;

// Decodes file to 8-bit BGRA, non-premultiplied, into a buffer from allocate,
// with its work buffer (if it needs one) from the same allocator, freed before
// returning. Returns the pixels (width * height * 4 bytes) or NULL on failure.
void* WuffsPeerDecode(WuffsPeerFormat format, const uint8_t* file, size_t size,
                      WuffsPeerAllocate allocate, WuffsPeerFree release);

#ifdef __cplusplus
}
#endif
