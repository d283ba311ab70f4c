# Preprocesses a file that includes HEADER with the include folders TARGET compiles with
# (INCLUDES, joined by "|"), and checks that this fails exactly when EXPECT is "refused".
file(WRITE ${SCRATCH}/probe.cpp "#include \"${HEADER}\"\n")
string(REPLACE "|" ";" includes "${INCLUDES}")
list(TRANSFORM includes PREPEND "-I")
execute_process(COMMAND ${COMPILER} -std=c++20 -fPIC -E ${includes} ${SCRATCH}/probe.cpp
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(EXPECT STREQUAL "refused")
  if(status EQUAL 0)
    message(FATAL_ERROR "${TARGET} can include ${HEADER}, against the direction of the folders")
  endif()
  if(NOT errors MATCHES "No such file|file not found")
    message(FATAL_ERROR "${TARGET} failed on ${HEADER} for another reason:\n${errors}")
  endif()
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR "${TARGET} cannot include ${HEADER}:\n${errors}")
endif()
