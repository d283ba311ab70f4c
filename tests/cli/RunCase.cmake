# Runs kelmora-calc with a case's arguments (one a line in NAME.args) and standard input
# (NAME.in, when there is one; NAME.stdin names another file, such as a directory), and compares
# standard output, standard error and the exit status with NAME.out, NAME.err and NAME.status
# (missing: empty output, status 0). NAME.stdout names a file standard output goes to instead
# (such as /dev/full); it is then not compared.
set(base ${CASES}/${NAME})
# NAME.posix: the case needs what only POSIX systems report (a directory read as a file).
if(EXISTS ${base}.posix AND SYSTEM STREQUAL "Windows")
  message("skipped: ${NAME} needs a POSIX system")
  return()
endif()
set(arguments)
if(EXISTS ${base}.args)
  file(STRINGS ${base}.args arguments)
  list(TRANSFORM arguments REPLACE "^CASES/" "${CASES}/")
endif()
set(input /dev/null)
if(EXISTS ${base}.in)
  set(input ${base}.in)
elseif(EXISTS ${base}.stdin)
  file(STRINGS ${base}.stdin input)
endif()
if(EXISTS ${base}.stdout)
  file(STRINGS ${base}.stdout output)
  execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${arguments}
    INPUT_FILE ${input} OUTPUT_FILE ${output} ERROR_VARIABLE err RESULT_VARIABLE status)
  set(out "")
else()
  # Under an emulator, now and then the program is not started at all: wine fails in a few
  # milliseconds and prints nothing, or prints a fault of its own ("wine client error:...",
  # "wine: ..."), which the program never writes (its own messages begin "kelmora-calc:").
  # Such a run is the emulator's fault, not the program's: it is tried again, three times at
  # most, each retry logged (a program that really prints nothing fails as before).
  foreach(try RANGE 3)
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${arguments}
      INPUT_FILE ${input} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    set(emulatorFault FALSE)
    if(EMULATOR AND ("${err}" MATCHES "wine client error|(^|\n)wine: |(^|\n)qemu: "))
      set(emulatorFault TRUE)
    endif()
    if(NOT EMULATOR OR (NOT emulatorFault AND (NOT "${out}${err}" STREQUAL ""
       OR NOT (EXISTS ${base}.out OR EXISTS ${base}.err))))
      break()
    endif()
    message("${NAME}: the emulator failed to run the program (status ${status}: ${err}), "
      "trying again")
  endforeach()
endif()
foreach(stream out err)
  set(expected "")
  if(EXISTS ${base}.${stream})
    file(READ ${base}.${stream} expected)
  endif()
  if(NOT "${${stream}}" STREQUAL "${expected}")
    message(FATAL_ERROR "${NAME}: standard ${stream} differs.\nexpected:\n${expected}\ngot:\n${${stream}}")
  endif()
endforeach()
set(expectedStatus 0)
if(EXISTS ${base}.status)
  file(STRINGS ${base}.status expectedStatus)
endif()
if(NOT status EQUAL expectedStatus)
  message(FATAL_ERROR "${NAME}: exit status ${status}, expected ${expectedStatus}")
endif()
