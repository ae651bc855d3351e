# "help.hlp" beside the talviro executable (the help viewer looks there first) and in the installed
# data folder (<prefix>/share/talviro/help.hlp, where it looks next). configure_file copies it again
# whenever the source changes.
include(GNUInstallDirs)
configure_file(${CMAKE_CURRENT_LIST_DIR}/help.hlp ${CMAKE_BINARY_DIR}/app/help.hlp COPYONLY)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/help.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/talviro)
