# Each library sees the source tree through an include root of its own that
# holds only the layers it may use: an include such as "compute/number_text.h"
# or "ui/toolkit/tedit.h" names its layer, and an include of a layer the target
# must not use does not compile. The roots are folders of links in the build
# tree.
#
#   trazemo_layer_root(<target> <PUBLIC|PRIVATE|INTERFACE> <layer>...)
#
# where each layer is a folder of the source tree, such as compute or ui/toolkit.
function(trazemo_layer_root target scope)
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  foreach(layer IN LISTS ARGN)
    set(link ${root}/${layer})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${link})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${link} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
