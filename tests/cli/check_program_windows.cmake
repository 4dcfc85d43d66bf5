# SPDX-License-Identifier: MIT
# Checks the built tarvelin-cli.exe (CLI) as a process under EMULATOR: it imports
# no Qt DLL (read with OBJDUMP), it runs sheet and hue-sheet in
# tarvelin-cli-sheets.exe (HELPER) beside it, handing over every argument as it
# came, and it says clearly when the helper is not there. SCRATCH is a folder of
# its own.

# Wine's own notes are not the program's output.
set(ENV{WINEDEBUG} -all)

include(${CMAKE_CURRENT_LIST_DIR}/program_run.cmake)

execute_process(COMMAND ${OBJDUMP} -p ${CLI} OUTPUT_VARIABLE imports RESULT_VARIABLE status)
expect_equal("objdump status" "${status}" 0)
if(imports MATCHES "DLL Name: (Qt6[A-Za-z]*\\.dll)")
  message(FATAL_ERROR "tarvelin-cli.exe imports ${CMAKE_MATCH_1}")
endif()

make_scratch_with_hues()

# Names with blanks and diacritics, and one with quotes, reach the helper as they
# were given.
run(direct ${HELPER} hue-sheet ${SCRATCH}/hues.mul "${SCRATCH}/přímo list.png" --from 2 --to 7)
expect_equal("tarvelin-cli-sheets hue-sheet status" "${direct_status}" 0)
run(built ${CLI} hue-sheet ${SCRATCH}/hues.mul "${SCRATCH}/přes cli.png" --from 2 --to 7)
expect_equal("tarvelin-cli hue-sheet status" "${built_status}" 0)
expect_equal("tarvelin-cli hue-sheet stderr" "${built_err}" "")
file(SHA256 "${SCRATCH}/přímo list.png" direct_hash)
file(SHA256 "${SCRATCH}/přes cli.png" built_hash)
expect_equal("the hue sheet through tarvelin-cli" "${built_hash}" "${direct_hash}")
run(quoted ${CLI} sheet "${SCRATCH}/no \"such\" item.bmp" ${SCRATCH}/out.png --hues
    ${SCRATCH}/hues.mul --hue-list 2)
expect_equal("sheet of a missing item: status" "${quoted_status}" 1)
if(NOT quoted_err MATCHES "no \"such\" item\\.bmp")
  message(FATAL_ERROR "the helper did not get the quoted name: ${quoted_err}")
endif()

# Without the helper, the other commands still run and the sheets say why they cannot.
file(COPY ${CLI} DESTINATION ${SCRATCH}/alone)
run(alone ${SCRATCH}/alone/tarvelin-cli.exe sheet --help)
expect_equal("sheet without the helper: status" "${alone_status}" 1)
expect_equal("sheet without the helper: stdout" "${alone_out}" "")
if(NOT alone_err MATCHES "^Cannot find file \"tarvelin-cli-sheets\\.exe\", which draws the sheets, in \"")
  message(FATAL_ERROR "sheet without the helper: ${alone_err}")
endif()
run(shades ${SCRATCH}/alone/tarvelin-cli.exe shades ${SCRATCH}/hues.mul 3)
expect_equal("shades without the helper: status" "${shades_status}" 0)
