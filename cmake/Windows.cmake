# SPDX-License-Identifier: MIT
# What every Windows program of the build shares: 64-bit file offsets, and the
# manifest that makes the process's code page UTF-8, so that argv, the C
# runtime's file names and the console all speak UTF-8 as on Linux.
enable_language(RC)
add_compile_definitions(_FILE_OFFSET_BITS=64 WIN32_LEAN_AND_MEAN NOMINMAX)
add_library(tarvelin_utf8_manifest OBJECT ${CMAKE_CURRENT_LIST_DIR}/windows/utf8_manifest.rc)
target_include_directories(tarvelin_utf8_manifest PRIVATE ${CMAKE_CURRENT_LIST_DIR}/windows)
