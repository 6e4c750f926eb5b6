# What `cmake --install` and CPack deliver: the DLLs with their runtime, import libraries, headers, a package
# for find_package(TqUI), the documents, the sample host with its drawings to build against all of that, and
# the virtual printer to print with under Wine.
include(CMakePackageConfigHelpers)

set(package_folder lib/cmake/TqUI)
install(TARGETS TqUI TqFx TqIO tqio_interface EXPORT TqUI INCLUDES DESTINATION include)
install(EXPORT TqUI NAMESPACE TqUI:: FILE TqUIConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(TqUIConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TqUIConfigVersion.cmake DESTINATION ${package_folder})
install(DIRECTORY include/ platform/fx/include/ platform/tqio/include/ DESTINATION include)
install(FILES cmake/package_readme.md DESTINATION . RENAME README.md)
install(DIRECTORY docs/ DESTINATION docs)
install(DIRECTORY examples/host DESTINATION examples)
install(DIRECTORY examples/drawings DESTINATION examples PATTERN CMakeLists.txt EXCLUDE)
install(FILES scripts/support/add_printer.cpp scripts/support/virtual_plotter.ppd DESTINATION examples/printer)
install(FILES languages/english.lan languages/german.lan DESTINATION bin)

# The compiler's own DLLs come with their debugging information, which is many times their code.
install(PROGRAMS ${TQUI_RUNTIME_DLLS} DESTINATION bin)
foreach(dll IN LISTS TQUI_RUNTIME_DLLS)
    get_filename_component(name ${dll} NAME)
    install(CODE "execute_process(COMMAND ${CMAKE_STRIP} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${name}\"
                                  COMMAND_ERROR_IS_FATAL ANY)")
endforeach()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_VENDOR Korvane)
set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_STRIP_FILES ON)
include(CPack)
