# Sets `out` to the C++ sources in and below the given folders.
function(quarne_sources out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# quarne_library(<name> FOLDERS ... [USES <our libraries>] [LINKS <outside libraries>])
# Makes the static library quarne_<name>. A file called main.cpp belongs to a program and is left out.
function(quarne_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;LINKS" ${ARGN})
    quarne_sources(sources ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    list(TRANSFORM ARG_USES PREPEND quarne_)
    if(sources)
        add_library(quarne_${name} STATIC ${sources})
        target_link_libraries(quarne_${name} PUBLIC quarne_headers ${ARG_USES} PRIVATE ${ARG_LINKS})
    else()
        add_library(quarne_${name} INTERFACE)
        target_link_libraries(quarne_${name} INTERFACE quarne_headers ${ARG_USES})
    endif()
endfunction()

# Includes are written from src/ or tools/: "base/signal.hpp", "sandbox/sandbox.hpp".
add_library(quarne_headers INTERFACE)
target_include_directories(quarne_headers INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
target_compile_definitions(quarne_headers INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(quarne_headers INTERFACE Threads::Threads)

# What a running client needs besides its executable: the native library, the assets and the baked content.
add_custom_target(runtime_files ALL)

# Everything that scripts/test runs.
add_custom_target(all_tests)
