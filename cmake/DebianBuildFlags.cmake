# Debian's build flags, hardening included, for every target: what `dpkg-buildflags` gives with
# hardening=+all — _FORTIFY_SOURCE=2, the strong stack protector, format checks, full RELRO and
# immediate binding (-z relro -z now) — so the package built from this tree is hardened as Debian's
# own are. The build type keeps the choice of optimisation and debug information, so -O and -g are
# left out; _FORTIFY_SOURCE needs optimisation and is left out of Debug builds.
option(TALVIRO_DEBIAN_BUILD_FLAGS "Compile and link with the flags of dpkg-buildflags (hardening)" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)

if(TALVIRO_DEBIAN_BUILD_FLAGS AND NOT DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: building without Debian's hardening flags")
elseif(TALVIRO_DEBIAN_BUILD_FLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed (${status})")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O[0-9sgz]?|g[0-9]?)$")
    set(debian_${kind} ${flags})
  endforeach()

  foreach(flag ${debian_CPPFLAGS} ${debian_CXXFLAGS})
    if(flag MATCHES "^-D_FORTIFY_SOURCE")
      add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
    else()
      add_compile_options(${flag})
    endif()
  endforeach()
  add_link_options(${debian_LDFLAGS})
  list(JOIN debian_CPPFLAGS " " shown_cpp)
  list(JOIN debian_CXXFLAGS " " shown_cxx)
  list(JOIN debian_LDFLAGS " " shown_ld)
  message(STATUS "Debian build flags: ${shown_cpp} ${shown_cxx}; linking: ${shown_ld}")
endif()
