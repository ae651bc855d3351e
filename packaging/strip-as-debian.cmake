# Run by CPack on the staged tree before it makes the package (CPACK_PRE_BUILD_SCRIPTS): strips the
# programs and libraries as Debian's packaging does (dh_strip) — the symbols, and the .comment and
# .note sections with the compiler's and linker's notes, which nothing reads at run time.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file ${staged})
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46") # not ELF
    continue()
  endif()
  set(options --remove-section=.comment --remove-section=.note)
  if(file MATCHES "\\.so(\\.[0-9]+)*$")
    list(APPEND options --strip-unneeded) # a library keeps the symbols others link against
  endif()
  execute_process(COMMAND ${CPACK_TALVIRO_STRIP} ${options} "${file}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "strip failed on ${file}")
  endif()
endforeach()
