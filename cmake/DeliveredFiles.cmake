# tevo_deliver_beside(TARGET FILE ...)
#
# Copies each FILE beside TARGET's executable whenever the file changes, not
# only when the executable is linked again: a rebuilt dictionary package or
# an edited help page reaches the build folder with the next build.
function(tevo_deliver_beside target)
  set(copies)
  foreach(source ${ARGN})
    get_filename_component(name ${source} NAME)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
    add_custom_command(OUTPUT ${copy}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
      DEPENDS ${source} VERBATIM)
    list(APPEND copies ${copy})
  endforeach()
  add_custom_target(${target}_delivered_files ALL DEPENDS ${copies})
  add_dependencies(${target} ${target}_delivered_files)
endfunction()
