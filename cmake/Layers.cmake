# Each folder of the program is a library whose include root shows that folder alone, under its
# own name: `#include "core/Lagrange.h"` reads as from the repository root, and a library reaches
# another folder's headers only by linking that folder's library. An include against the
# direction of target_link_libraries therefore fails to compile.
function(kelmora_include_root target folder)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
