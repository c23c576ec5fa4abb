# Installs the card toolkit as a CMake package: its Qt-free libraries, their headers under
# <includedir>/vorpeth/<folder>/ and the package files, so that another project can write
#   find_package(Vorpeth REQUIRED COMPONENTS cards poker)
#   target_link_libraries(app PRIVATE Vorpeth::poker)
#   #include <vorpeth/poker/hand.h>
# The toolkit is the deck, the card names and the poker hand with what they need below them: the
# shoe's card codes and shuffle, the random source and the alert; and the counting rules: the
# count systems' tags, the true count and the bet ramp; and the blackjack strategy engine. The
# program's own services (the registry, the file test, the launcher) are not part of it. Everything here belongs to the install
# component "toolkit".

include(CMakePackageConfigHelpers)

set(_vorpeth_toolkit_libraries platform shoe counting cards poker strategy)
# Every header of these folders is the toolkit's; of platform/ only these.
set(_vorpeth_toolkit_platform_headers alert.h random_source.h)

foreach(name IN LISTS _vorpeth_toolkit_libraries)
  # Vorpeth::<name> in the installed package, as in the build tree.
  set_target_properties(vorpeth_${name} PROPERTIES EXPORT_NAME ${name})
  install(TARGETS vorpeth_${name}
    EXPORT VorpethToolkit
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT toolkit)
  if(name STREQUAL "platform")
    list(TRANSFORM _vorpeth_toolkit_platform_headers PREPEND "${PROJECT_SOURCE_DIR}/platform/"
         OUTPUT_VARIABLE _vorpeth_headers)
  else()
    file(GLOB _vorpeth_headers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${name}/*.h")
  endif()
  install(FILES ${_vorpeth_headers}
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vorpeth/${name} COMPONENT toolkit)
endforeach()
# The private headers that an installed one includes: the state a hand holds for its fast path,
# and the part of that path that a caller compiles in, with its tables.
install(FILES
  ${PROJECT_SOURCE_DIR}/poker/internal/deferred_search.h
  ${PROJECT_SOURCE_DIR}/poker/internal/seven_search.h
  ${PROJECT_SOURCE_DIR}/poker/internal/best_five_tables.h
  ${PROJECT_SOURCE_DIR}/poker/internal/unrolled.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vorpeth/poker/internal COMPONENT toolkit)

set(_vorpeth_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Vorpeth)
set(VORPETH_COMPONENTS "${_vorpeth_toolkit_libraries}")
install(EXPORT VorpethToolkit
  NAMESPACE Vorpeth::
  FILE VorpethToolkitTargets.cmake
  DESTINATION ${_vorpeth_package_dir} COMPONENT toolkit)
configure_package_config_file(
  "${PROJECT_SOURCE_DIR}/cmake/VorpethConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/package/VorpethConfig.cmake"
  INSTALL_DESTINATION ${_vorpeth_package_dir})
write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/package/VorpethConfigVersion.cmake"
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES
  "${PROJECT_BINARY_DIR}/package/VorpethConfig.cmake"
  "${PROJECT_BINARY_DIR}/package/VorpethConfigVersion.cmake"
  DESTINATION ${_vorpeth_package_dir} COMPONENT toolkit)

# Installs the toolkit into scratch prefixes, once from this build and once from a toolkit-only
# build with other include and library folders, and builds and runs a small program against each.
if(BUILD_TESTING)
  set(_vorpeth_consumer_flags "")
  if(VORPETH_SANITIZE)
    set(_vorpeth_consumer_flags "-fsanitize=address,undefined -fno-sanitize-recover=all")
  elseif(VORPETH_TSAN)
    set(_vorpeth_consumer_flags "-fsanitize=thread")
  endif()
  add_test(NAME toolkit_install_test
    COMMAND ${CMAKE_COMMAND}
      -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DBUILD_DIR=${PROJECT_BINARY_DIR}
      -DINCLUDEDIR=${CMAKE_INSTALL_INCLUDEDIR}
      -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
      -DWORK_DIR=${PROJECT_BINARY_DIR}/install_test
      -DCONSUMER_DIR=${PROJECT_SOURCE_DIR}/poker/install_test
      -DGENERATOR=${CMAKE_GENERATOR}
      -DCXX=${CMAKE_CXX_COMPILER}
      "-DFLAGS=${_vorpeth_consumer_flags}"
      "-DTOOLCHAIN=${CMAKE_TOOLCHAIN_FILE}"
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
      "-DEXE_SUFFIX=${CMAKE_EXECUTABLE_SUFFIX}"
      -P ${PROJECT_SOURCE_DIR}/poker/install_test/run_install_test.cmake)
  set_tests_properties(toolkit_install_test PROPERTIES TIMEOUT 600)
endif()
