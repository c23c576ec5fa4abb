# Installs the card toolkit as a CMake package: the Qt-free libraries, their headers under
# include/vorpeth/<folder>/ and the package files, so that another project can write
#   find_package(Vorpeth REQUIRED COMPONENTS cards poker)
#   target_link_libraries(app PRIVATE Vorpeth::poker)
# Everything here belongs to the install component "toolkit"; a library whose folder is not part
# of this build is left out.

include(CMakePackageConfigHelpers)

set(_vorpeth_toolkit_libraries platform shoe cards poker)
set(_vorpeth_installed "")
foreach(name IN LISTS _vorpeth_toolkit_libraries)
  if(NOT TARGET vorpeth_${name})
    continue()
  endif()
  # Vorpeth::<name> in the installed package, as in the build tree.
  set_target_properties(vorpeth_${name} PROPERTIES EXPORT_NAME ${name})
  install(TARGETS vorpeth_${name}
    EXPORT VorpethToolkit
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT toolkit)
  file(GLOB _vorpeth_headers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${name}/*.h")
  install(FILES ${_vorpeth_headers}
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vorpeth/${name} COMPONENT toolkit)
  list(APPEND _vorpeth_installed ${name})
endforeach()

if(TARGET vorpeth_platform)
  install(FILES "${PROJECT_BINARY_DIR}/generated/platform/app_info.h"
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vorpeth/platform COMPONENT toolkit)
endif()

if(_vorpeth_installed)
  set(_vorpeth_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Vorpeth)
  set(VORPETH_COMPONENTS "${_vorpeth_installed}")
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

  # Installs this build into a scratch prefix and builds and runs a small program against it.
  if(BUILD_TESTING AND TARGET vorpeth_poker)
    set(_vorpeth_consumer_flags "")
    if(VORPETH_SANITIZE)
      set(_vorpeth_consumer_flags "-fsanitize=address,undefined -fno-sanitize-recover=all")
    endif()
    add_test(NAME toolkit_install_test
      COMMAND ${CMAKE_COMMAND}
        -DBUILD_DIR=${PROJECT_BINARY_DIR}
        -DWORK_DIR=${PROJECT_BINARY_DIR}/install_test
        -DCONSUMER_DIR=${PROJECT_SOURCE_DIR}/poker/install_test
        -DGENERATOR=${CMAKE_GENERATOR}
        -DCXX=${CMAKE_CXX_COMPILER}
        "-DFLAGS=${_vorpeth_consumer_flags}"
        -P ${PROJECT_SOURCE_DIR}/poker/install_test/run_install_test.cmake)
    set_tests_properties(toolkit_install_test PROPERTIES TIMEOUT 300)
  endif()
endif()
