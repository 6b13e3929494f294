# What keeps a build from scratch short on a small machine:
#   - mold links, where it is installed (scripts/install-deps.sh installs
#     it): linking the Qt programs and test suites with their debug
#     information is several times quicker than with the default linker;
#   - the Qt and GoogleTest headers that nearly every file of a target
#     includes are compiled once per target (precompiled headers);
#   - the test suites' own files, glue around the libraries they test, are
#     compiled with light optimisation and no debug information, which
#     GoogleTest's macros make costly: the code under test keeps the build
#     type's flags (the sanitized build keeps its own throughout);
#   - the files of the targets that use Qt's widgets are compiled a few at a
#     time as one (a unity build): each file of theirs took about 4 s of CPU
#     for the precompiled Qt headers alone, whatever it held. The sanitized
#     build compiles every file on its own, so each still has the includes
#     it needs.
# None of it changes what the programs and libraries are.
option(TRAZEMO_FAST_BUILD "Precompiled Qt and GoogleTest headers, test suites' files compiled lightly, unity builds of the Qt targets" ON)

find_program(TRAZEMO_MOLD mold)
if(TRAZEMO_MOLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12.1)
  add_link_options(-fuse-ld=mold)
endif()

# trazemo_precompile_qt(<target> <header>...): the Qt headers the target's
# files share, compiled once.
function(trazemo_precompile_qt target)
  if(TRAZEMO_FAST_BUILD)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# trazemo_fast_test_suite(<target> <header>...): a test suite with
# GoogleTest's and the given headers precompiled, its files compiled lightly.
function(trazemo_fast_test_suite target)
  if(TRAZEMO_FAST_BUILD)
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> ${ARGN})
    if(NOT TRAZEMO_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -O1 -g0)
    endif()
  endif()
endfunction()

# trazemo_unity_build(<target>): the target's files compiled eight at a time as
# one, in the fast build outside the sanitized one. Names private to a file
# (an unnamed namespace) must then differ across the target's files. The
# target's precompiled headers are dropped: a whole Qt module's took 20 to 28 s
# to compile, more than the two or three unity files that would have used it
# spend reading the headers they include.
function(trazemo_unity_build target)
  if(TRAZEMO_FAST_BUILD AND NOT TRAZEMO_SANITIZE)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8 PRECOMPILE_HEADERS "")
  endif()
endfunction()
