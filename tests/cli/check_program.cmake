# SPDX-License-Identifier: MIT
# Checks the built tarvelin-cli (CLI) as a process: it loads no Qt, nor any of the
# libraries LINKED_IN (names joined by "|") that it holds itself, and it runs
# sheet and hue-sheet in tarvelin-cli-sheets (HELPER), found beside it or in
# ../lib/tarvelin, or says clearly that it cannot. SCRATCH is a folder of its own.

include(${CMAKE_CURRENT_LIST_DIR}/program_run.cmake)

execute_process(COMMAND ldd ${CLI} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
expect_equal("ldd status" "${status}" 0)
if(libraries MATCHES "libQt")
  message(FATAL_ERROR "tarvelin-cli loads Qt:\n${libraries}")
endif()
string(REPLACE "+" "\\+" linked_in "${LINKED_IN}")
if(linked_in AND libraries MATCHES "[\t /](${linked_in})\\.so")
  message(FATAL_ERROR "tarvelin-cli loads ${CMAKE_MATCH_1}, which it should hold itself:\n${libraries}")
endif()

make_scratch_with_hues()

# The build's layout: the helper beside the program, given the command's words.
run(direct ${HELPER} hue-sheet ${SCRATCH}/hues.mul ${SCRATCH}/direct.png --from 2 --to 7)
expect_equal("tarvelin-cli-sheets hue-sheet status" "${direct_status}" 0)
run(built ${CLI} hue-sheet ${SCRATCH}/hues.mul ${SCRATCH}/built.png --from 2 --to 7)
expect_equal("tarvelin-cli hue-sheet status" "${built_status}" 0)
expect_equal("tarvelin-cli hue-sheet stderr" "${built_err}" "")
file(SHA256 ${SCRATCH}/direct.png direct_hash)
file(SHA256 ${SCRATCH}/built.png built_hash)
expect_equal("the hue sheet through tarvelin-cli" "${built_hash}" "${direct_hash}")
run(usage ${CLI} sheet ${SCRATCH}/item.bmp ${SCRATCH}/out.bmp --hues ${SCRATCH}/hues.mul)
expect_equal("sheet usage error status" "${usage_status}" 2)
if(NOT usage_err MATCHES "^tarvelin-cli sheet: the sheet is a PNG, so OUT_FILE must end in \\.png\n")
  message(FATAL_ERROR "sheet usage error: ${usage_err}")
endif()

# An installation's layout: bin/ and lib/tarvelin/.
file(COPY ${CLI} DESTINATION ${SCRATCH}/usr/bin)
file(COPY ${HELPER} DESTINATION ${SCRATCH}/usr/lib/tarvelin)
run(installed ${SCRATCH}/usr/bin/tarvelin-cli hue-sheet --help)
run(help ${HELPER} hue-sheet --help)
expect_equal("installed hue-sheet --help status" "${installed_status}" 0)
expect_equal("installed hue-sheet --help" "${installed_out}" "${help_out}")

# Without the helper, the other commands still run and the sheets say why they cannot.
file(COPY ${CLI} DESTINATION ${SCRATCH}/alone)
run(alone ${SCRATCH}/alone/tarvelin-cli sheet --help)
expect_equal("sheet without the helper: status" "${alone_status}" 1)
expect_equal("sheet without the helper: stdout" "${alone_out}" "")
expect_equal("sheet without the helper: stderr" "${alone_err}"
             "Cannot find file \"tarvelin-cli-sheets\", which draws the sheets, in \"${SCRATCH}/alone\" or in \"${SCRATCH}/lib/tarvelin\". No such file or directory.\n")
run(shades ${SCRATCH}/alone/tarvelin-cli shades ${SCRATCH}/hues.mul 3)
expect_equal("shades without the helper: status" "${shades_status}" 0)
# A helper that is no program.
file(COPY ${SCRATCH}/hues.mul DESTINATION ${SCRATCH}/alone FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(RENAME ${SCRATCH}/alone/hues.mul ${SCRATCH}/alone/tarvelin-cli-sheets)
run(broken ${SCRATCH}/alone/tarvelin-cli hue-sheet --help)
expect_equal("a broken helper: status" "${broken_status}" 1)
expect_equal("a broken helper: stderr" "${broken_err}"
             "Cannot run file \"${SCRATCH}/alone/tarvelin-cli-sheets\". Exec format error.\n")
