# SPDX-License-Identifier: MIT
# windows-zip: tarvelin-<version>-windows-x86_64.zip in the build folder, the
# programs, what Qt needs beside them and the README as text in one folder that
# runs where it is unpacked (hues.mul goes beside the programs, as on Linux).
set(zip_name tarvelin-${PROJECT_VERSION}-windows-x86_64)
set(zip_folder ${CMAKE_BINARY_DIR}/${zip_name})
set(zip_programs $<TARGET_FILE:tarvelin-cli>)
if(TARGET tarvelin-cli-sheets)
  list(APPEND zip_programs $<TARGET_FILE:tarvelin-cli-sheets>)
endif()
if(TARGET tarvelin)
  list(APPEND zip_programs $<TARGET_FILE:tarvelin>)
endif()
set(copy_qt_files "")
foreach(file IN LISTS TARVELIN_QT_FILES)
  get_filename_component(folder ${zip_folder}/${file} DIRECTORY)
  list(APPEND copy_qt_files COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
       COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${file} ${folder})
endforeach()
add_custom_target(windows-zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_folder} ${zip_folder}.zip
  COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_folder}
  COMMAND ${CMAKE_COMMAND} -E copy ${zip_programs} ${zip_folder}
  ${copy_qt_files}
  COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/README.md -DOUT=${zip_folder}/README.txt
          -P ${CMAKE_CURRENT_LIST_DIR}/windows/text_file.cmake
  COMMAND ${CMAKE_COMMAND} -E tar cf ${zip_folder}.zip --format=zip ${zip_name}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS ${zip_programs}
  VERBATIM)
