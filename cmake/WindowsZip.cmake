# SPDX-License-Identifier: MIT
# windows-zip: tarvelin-<version>-windows-x86_64.zip in the build folder, the
# programs, what Qt needs beside them and the README as text in one folder that
# runs where it is unpacked (hues.mul goes beside the programs, as on Linux).
set(zip_name tarvelin-${PROJECT_VERSION}-windows-x86_64)
set(zip_folder ${CMAKE_BINARY_DIR}/${zip_name})
set(zip_programs "")
# The zip's programs and DLLs go without their symbol tables (61 MB → 36 MB).
set(stripped "")
foreach(program IN ITEMS tarvelin-cli tarvelin-cli-sheets tarvelin)
  if(TARGET ${program})
    list(APPEND zip_programs $<TARGET_FILE:${program}>)
    list(APPEND stripped ${zip_folder}/$<TARGET_FILE_NAME:${program}>)
  endif()
endforeach()
set(copy_qt_files "")
foreach(file IN LISTS TARVELIN_QT_FILES)
  get_filename_component(folder ${zip_folder}/${file} DIRECTORY)
  list(APPEND copy_qt_files COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
       COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${file} ${folder})
  if(file MATCHES "\\.dll$")
    list(APPEND stripped ${zip_folder}/${file})
  endif()
endforeach()
add_custom_target(windows-zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_folder} ${zip_folder}.zip
  COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_folder}
  COMMAND ${CMAKE_COMMAND} -E copy ${zip_programs} ${zip_folder}
  ${copy_qt_files}
  COMMAND ${CMAKE_STRIP} --strip-unneeded ${stripped}
  COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/README.md -DOUT=${zip_folder}/README.txt
          -P ${CMAKE_CURRENT_LIST_DIR}/windows/text_file.cmake
  COMMAND ${CMAKE_COMMAND} -E tar cf ${zip_folder}.zip --format=zip ${zip_name}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS ${zip_programs}
  VERBATIM)
