# SPDX-License-Identifier: MIT
# What the checks of the programs as processes share. EMULATOR, when set, runs
# the programs (Wine for a Windows build).

# Runs the program with the arguments; sets <prefix>_status, _out and _err.
function(run prefix)
  execute_process(COMMAND ${EMULATOR} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  set(${prefix}_status "${status}" PARENT_SCOPE)
  set(${prefix}_out "${out}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
endfunction()

function(expect_equal what actual expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what}:\n  got:      \"${actual}\"\n  expected: \"${expected}\"")
  endif()
endfunction()

# Empties SCRATCH and writes SCRATCH/hues.mul there: two blocks of eight hues,
# every byte "A" (colours 0x4141, names "AAAA…").
function(make_scratch_with_hues)
  file(REMOVE_RECURSE ${SCRATCH})
  file(MAKE_DIRECTORY ${SCRATCH})
  string(REPEAT "A" 1416 hue_bytes)
  file(WRITE ${SCRATCH}/hues.mul "${hue_bytes}")
endfunction()
