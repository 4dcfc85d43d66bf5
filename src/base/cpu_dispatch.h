// SPDX-License-Identifier: MIT
#pragma once

// Marks a function to be compiled for AVX2 and for the baseline processor, the
// one taken chosen when the program starts. The choice rests on the ELF loader's
// indirect functions, which Windows programs lack: there the baseline form alone
// is built.
#if defined(_WIN32)
#define TARVELIN_AVX2_CLONES
#else
#define TARVELIN_AVX2_CLONES __attribute__((target_clones("avx2", "default")))
#endif
