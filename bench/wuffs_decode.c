// SPDX-License-Identifier: MIT
// Usage: wuffs_decode [--synced] IN.png OUT.bmp
// The whole-process reference for `tarvelin-cli decode`: a minimal C program
// that reads a PNG, decodes it with Wuffs and writes it as a top-down 32-bit BMP.
// --synced writes the BMP as tarvelin-cli does: into a new file beside it that is
// flushed to the disk (its data, with fdatasync) and then renamed over it.
#define _POSIX_C_SOURCE 200809L
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "wuffs_peer.h"

static void Put32(uint8_t* at, uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = (uint8_t)(v >> (8 * i));
}

int main(int argc, char** argv) {
  const int synced = argc == 4 && strcmp(argv[1], "--synced") == 0;
  if (argc != 3 + synced) return 2;
  const char* in_path = argv[1 + synced];
  const char* out_path = argv[2 + synced];
  FILE* in = fopen(in_path, "rb");
  if (!in) return 1;
  fseek(in, 0, SEEK_END);
  const long size = ftell(in);
  fseek(in, 0, SEEK_SET);
  uint8_t* file = malloc((size_t)size);
  if (!file || fread(file, 1, (size_t)size, in) != (size_t)size) return 1;
  fclose(in);
  uint32_t width = 0;
  uint32_t height = 0;
  uint8_t* pixels = WuffsPeerDecode(kWuffsPeerPng, file, (size_t)size, malloc, free);
  if (!pixels) return 1;
  // The image's size from the PNG header, which Wuffs has checked.
  width = (uint32_t)file[16] << 24 | (uint32_t)file[17] << 16 | (uint32_t)file[18] << 8 | file[19];
  height = (uint32_t)file[20] << 24 | (uint32_t)file[21] << 16 | (uint32_t)file[22] << 8 | file[23];
  free(file);
  const uint32_t image_size = width * height * 4;
  uint8_t header[54] = {'B', 'M'};
  Put32(header + 2, 54 + image_size);
  Put32(header + 10, 54);
  Put32(header + 14, 40);
  Put32(header + 18, width);
  Put32(header + 22, (uint32_t) - (int32_t)height);
  header[26] = 1;
  header[28] = 32;
  Put32(header + 34, image_size);
  char temp_path[4096];
  if (snprintf(temp_path, sizeof temp_path, "%s.new", out_path) >= (int)sizeof temp_path) return 1;
  FILE* out = fopen(synced ? temp_path : out_path, "wb");
  if (!out || fwrite(header, 1, 54, out) != 54 ||
      fwrite(pixels, 1, image_size, out) != image_size) {
    return 1;
  }
  if (synced && (fflush(out) != 0 || fdatasync(fileno(out)) != 0)) return 1;
  if (fclose(out) != 0 || (synced && rename(temp_path, out_path) != 0)) return 1;
  free(pixels);
  return 0;
}
