// SPDX-License-Identifier: MIT
// Usage: fuzz_seeds FOLDER
// Writes the seed inputs of the fuzz targets that have them, a folder each.
#include "fuzz_seeds.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  tarvelin::testing::WriteGumpSeeds(argv[1]);
  tarvelin::testing::WriteBmpSeeds(argv[1]);
  return 0;
}
