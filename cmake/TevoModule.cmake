# tevo_module(NAME [DEPENDENCY ...])
#
# Builds the folder NAME into the static library tevo_NAME from every *.cpp in
# it except *_test.cpp, and each of the folder's tests (foo_test.cpp) into its
# own GoogleTest program (foo_test) whose cases are registered with CTest; one
# program per file keeps a half-written test from blocking the others. A folder
# that holds no sources yet still gets an (empty) library so that the folders
# above it can link it.
#
# Sources include each other by folder ("dictstore/dict_db.h"), yet no target
# sees the whole repository: each folder gets its own include directory in
# the build tree holding one link to it, and a library passes only its own
# and its dependencies' on. A folder that includes from a layer above it
# (one it does not depend on) therefore fails to compile.
set(TEVO_MODULES "" CACHE INTERNAL "")

# tevo_folder_includes(TARGET SCOPE FOLDER ...)
#
# Lets TARGET include "FOLDER/..." for each FOLDER of the repository, and
# nothing else of it; SCOPE is PUBLIC, PRIVATE or INTERFACE as for
# target_include_directories.
function(tevo_folder_includes target scope)
  foreach(folder ${ARGN})
    set(include_dir ${PROJECT_BINARY_DIR}/include/${folder})
    if(NOT EXISTS ${include_dir}/${folder})
      file(MAKE_DIRECTORY ${include_dir})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${include_dir}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${target} ${scope} ${include_dir})
  endforeach()
endfunction()

function(tevo_module name)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  file(GLOB all_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB test_sources CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  set(lib_sources ${all_sources})
  if(test_sources)
    list(REMOVE_ITEM lib_sources ${test_sources})
  endif()

  set(deps)
  foreach(dep ${ARGN})
    list(APPEND deps tevo_${dep})
  endforeach()

  if(lib_sources)
    add_library(tevo_${name} STATIC ${lib_sources})
    target_link_libraries(tevo_${name} PUBLIC ${deps} Threads::Threads)
  else()
    add_library(tevo_${name} INTERFACE)
    target_link_libraries(tevo_${name} INTERFACE ${deps} Threads::Threads)
  endif()
  get_target_property(kind tevo_${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    tevo_folder_includes(tevo_${name} INTERFACE ${name})
  else()
    tevo_folder_includes(tevo_${name} PUBLIC ${name})
  endif()
  set(TEVO_MODULES ${TEVO_MODULES} tevo_${name} CACHE INTERNAL "")

  if(TEVO_FUZZ)
    return()
  endif()
  foreach(test_source ${test_sources})
    get_filename_component(test_name ${test_source} NAME_WE)
    add_executable(${test_name} ${test_source})
    target_link_libraries(${test_name} PRIVATE tevo_${name} GTest::gtest_main)
    gtest_discover_tests(${test_name}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      DISCOVERY_MODE PRE_TEST)
  endforeach()
endfunction()
