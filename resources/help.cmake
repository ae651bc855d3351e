# The help files, "help.hlp" (Russian) and "help_en.hlp" (English), beside the talviro executable (the help
# viewer looks there first) and in the installed data folder (<prefix>/share/talviro/, where it looks next).
# configure_file copies them again whenever a source changes.
include(GNUInstallDirs)
foreach(help_file help.hlp help_en.hlp)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${help_file} ${CMAKE_BINARY_DIR}/app/${help_file} COPYONLY)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/${help_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/talviro)
endforeach()
