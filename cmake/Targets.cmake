# How this project declares libraries and programs. Sources are found by folder.

set(COMMON_HEADERS <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/core.h>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A target that only owns a precompiled header, for others to reuse.
function(add_precompiled_header name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE lib::fmt)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

add_precompiled_header(common_pch ${COMMON_HEADERS})

# Sets `result` to the .cpp files named by the arguments: single files, or folders with all below them.
function(find_sources result)
    set(sources)
    foreach(item ${ARGN})
        if(item MATCHES "\\.cpp$")
            file(GLOB found CONFIGURE_DEPENDS ${item})
        else()
            file(GLOB_RECURSE found CONFIGURE_DEPENDS ${item}/*.cpp)
        endif()
        list(APPEND sources ${found})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_module(NAME SOURCES folder-or-file... [EXCEPT file...] [USES target...] [HIDES library...])
# A static library. Its users see what it USES, but not what it HIDES.
function(add_module name)
    cmake_parse_arguments(arg "" "" "SOURCES;EXCEPT;USES;HIDES" ${ARGN})
    find_sources(sources ${arg_SOURCES})
    find_sources(excluded ${arg_EXCEPT})
    list(REMOVE_ITEM sources "" ${excluded})
    if(NOT sources)
        set(sources ${CMAKE_BINARY_DIR}/common_pch.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
    target_precompile_headers(${name} REUSE_FROM common_pch)
endfunction()

# add_program(NAME SOURCES folder-or-file... USES target...)
function(add_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
    find_sources(sources ${arg_SOURCES})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM common_pch)
endfunction()

# Adds every subfolder that has a CMakeLists.txt.
function(add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
