# SPDX-License-Identifier: MIT
# tarvelin_embed_files(TARGET NAME name HEADER header FILES file...): builds into
# TARGET a source that defines name, which header declares as
#   extern const std::array<std::span<const std::uint8_t>, N> name;
# with the bytes of the N files in order. The files travel inside the program
# and are read without opening anything.
function(tarvelin_embed_files target)
  cmake_parse_arguments(ARG "" "NAME;HEADER" "FILES" ${ARGN})
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_files.cmake)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} "-DOUTPUT=${output}" "-DNAME=${ARG_NAME}" "-DHEADER=${ARG_HEADER}"
            "-DFILES=${ARG_FILES}" -P ${script}
    DEPENDS ${ARG_FILES} ${script}
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
