# The manual page names every option that --help names (cases/help.out), so the two cannot
# drift apart.
file(READ ${HELP} help)
file(READ ${MAN_PAGE} man)
string(REPLACE "\\-" "-" man "${man}")
string(REGEX MATCHALL "--[a-z]+" options "${help}")
list(REMOVE_DUPLICATES options)
foreach(option IN LISTS options)
  string(FIND "${man}" "${option}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the manual page does not describe ${option}")
  endif()
endforeach()
