# SPDX-License-Identifier: MIT
# Builds the Debian package from the build folder BUILD into SCRATCH, unpacks it
# there with dpkg -x as an installation would, and checks what it holds. SAMPLE
# is an item for the unpacked tarvelin-cli to draw a sheet of.
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND cpack --config ${BUILD}/CPackConfig.cmake -B ${SCRATCH}/out
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB package ${SCRATCH}/out/tarvelin_*.deb)
list(LENGTH package count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${SCRATCH}/out, found: ${package}")
endif()

set(root ${SCRATCH}/root)
execute_process(COMMAND dpkg -x ${package} ${root} RESULT_VARIABLE result ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg -x failed:\n${output}")
endif()
foreach(path IN ITEMS usr/bin/tarvelin usr/bin/tarvelin-cli usr/lib/tarvelin/tarvelin-cli-sheets
                      usr/share/applications/tarvelin.desktop
                      usr/share/icons/hicolor/64x64/apps/tarvelin.png)
  if(NOT EXISTS ${root}/${path})
    message(FATAL_ERROR "the package holds no ${path}")
  endif()
endforeach()

file(READ ${root}/usr/share/applications/tarvelin.desktop entry)
foreach(line IN ITEMS "Exec=tarvelin %f" "MimeType=image/bmp;image/png;" "Icon=tarvelin")
  string(FIND "${entry}" "\n${line}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "the desktop entry has no line \"${line}\":\n${entry}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --field ${package} Depends OUTPUT_VARIABLE depends)
foreach(dependency IN ITEMS libqt6widgets6 libqt6gui6 libqt6core6 zlib1g libdeflate0 libisal2 libpng16-16)
  string(FIND "${depends}" "${dependency} " at)
  if(at LESS 0)
    message(FATAL_ERROR "the package does not depend on ${dependency}: ${depends}")
  endif()
endforeach()

# The unpacked program runs from where it was unpacked.
execute_process(COMMAND ${root}/usr/bin/tarvelin-cli --help RESULT_VARIABLE result
                OUTPUT_QUIET ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the unpacked tarvelin-cli --help failed:\n${output}")
endif()

# It finds its helper where the package put it: the sheet is the build's.
execute_process(COMMAND ${root}/usr/bin/tarvelin-cli sheet --help RESULT_VARIABLE result
                OUTPUT_VARIABLE usage ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT usage MATCHES "^Usage: tarvelin-cli sheet ")
  message(FATAL_ERROR "the unpacked tarvelin-cli sheet --help failed:\n${usage}${output}")
endif()
string(REPEAT "A" 1416 hue_bytes)
file(WRITE ${SCRATCH}/hues.mul "${hue_bytes}")
foreach(program IN ITEMS ${root}/usr/bin/tarvelin-cli ${BUILD}/bin/tarvelin-cli-sheets)
  get_filename_component(name ${program} NAME)
  execute_process(COMMAND ${program} sheet ${SAMPLE} ${SCRATCH}/${name}.png --hues ${SCRATCH}/hues.mul
                          --hue-list 1-3,16
                  RESULT_VARIABLE result ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} sheet failed:\n${output}")
  endif()
endforeach()
file(SHA256 ${SCRATCH}/tarvelin-cli.png installed_sheet)
file(SHA256 ${SCRATCH}/tarvelin-cli-sheets.png built_sheet)
if(NOT installed_sheet STREQUAL built_sheet)
  message(FATAL_ERROR "the unpacked tarvelin-cli draws another sheet than the build")
endif()
