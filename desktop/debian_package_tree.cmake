# CPack step before the Debian package is made, on the staged tree: Debian keeps the programs of
# games in /usr/games, and strips the .comment and .note sections that the compiler leaves in a
# program and in the libretro core (CPack's own strip keeps them).
file(GLOB_RECURSE staged_programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*/bin/purnakka")
file(GLOB_RECURSE staged_cores LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_DIRECTORY}/*purnakka_libretro.so")
foreach(binary IN LISTS staged_programs staged_cores)
  if(CPACK_PURNAKKA_OBJCOPY)
    execute_process(COMMAND ${CPACK_PURNAKKA_OBJCOPY} --remove-section=.comment
                            --remove-section=.note "${binary}" RESULT_VARIABLE stripped)
    if(NOT stripped EQUAL 0)
      message(FATAL_ERROR "objcopy could not strip ${binary}")
    endif()
  endif()
endforeach()
foreach(program IN LISTS staged_programs)
  get_filename_component(bin "${program}" DIRECTORY)
  get_filename_component(prefix "${bin}" DIRECTORY)
  file(MAKE_DIRECTORY "${prefix}/games")
  file(RENAME "${program}" "${prefix}/games/purnakka")
  file(GLOB left "${bin}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${bin}")
  endif()
endforeach()
