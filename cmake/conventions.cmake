# Compiler settings and small functions that every folder of the project uses.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_SHARED_LIBRARY_PREFIX "")

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_CHECKED "-Og -g1 -D_GLIBCXX_ASSERTIONS -fstack-protector-strong \
-fsanitize=undefined,float-cast-overflow -fsanitize-undefined-trap-on-error")

add_compile_definitions(NOMINMAX _WIN32_WINNT=0x0601)
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wshadow=local;-Wsuggest-override;-Werror>")

# Exceptions and standard strings cross between the DLLs, so all of them share one C++ runtime.
set(TQUI_RUNTIME_DLLS)
set(runtime_names libstdc++-6.dll libgcc_s_seh-1.dll libgcc_s_dw2-1.dll)
if(CMAKE_BUILD_TYPE STREQUAL "Checked")
    list(APPEND runtime_names libssp-0.dll)
endif()
foreach(name IN LISTS runtime_names)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE "${path}")
        list(APPEND TQUI_RUNTIME_DLLS ${path})
    endif()
endforeach()
file(COPY ${TQUI_RUNTIME_DLLS} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

# Precompiles the system headers that nearly every file needs, and any further ones given.
function(tqui_precompile target)
    set(headers windows.h commctrl.h algorithm array cmath functional map memory optional span string vector ${ARGN})
    list(TRANSFORM headers REPLACE "(.+)" "$<$<COMPILE_LANGUAGE:CXX>:<\\1$<ANGLE-R>>")
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Adds a resource script, rebuilt whenever anything in its folder changes.
function(tqui_add_resources target script)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR}/${script} DIRECTORY)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folder}/*)
    target_sources(${target} PRIVATE ${script})
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${inputs}" INCLUDE_DIRECTORIES ${folder})
endfunction()
