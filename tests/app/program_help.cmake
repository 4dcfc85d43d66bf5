# SPDX-License-Identifier: MIT
# `tarvelin --help` prints its usage and exits, without a display: Qt, which
# would refuse to start on xcb with no display, is never started.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
          ${PROGRAM} --help
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tarvelin --help exited with ${status}: ${err}")
endif()
if(NOT out MATCHES "^Usage: tarvelin \\[--language cs\\|en\\] \\[ITEM_FILE\\]\n")
  message(FATAL_ERROR "tarvelin --help printed no usage on stdout: ${out}")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "tarvelin --help wrote to stderr: ${err}")
endif()
