# Compiler, linker and output folders, the same for every target.

set(CARDBINDER_SANITIZE "" CACHE STRING "Value for -fsanitize, or empty")
option(CARDBINDER_FUZZ "Build only the fuzz targets, with clang's fuzzer and sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(ASSETS_DIR ${CMAKE_SOURCE_DIR}/assets)
set(GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(SHARE_DIR ${CMAKE_BINARY_DIR}/share/cardbinder)
set(INDEX_DIR ${CMAKE_BINARY_DIR}/asset-index)

# Game arithmetic must give the same floats everywhere, so nothing may be contracted or reordered.
add_compile_options(-O2 -Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off -pthread -pipe)
add_link_options(-pthread -fuse-ld=mold LINKER:--as-needed)

if(CARDBINDER_SANITIZE)
    add_compile_options(-O1 -g1 -fno-omit-frame-pointer -fsanitize=${CARDBINDER_SANITIZE}
                        -fno-sanitize-recover=all -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${CARDBINDER_SANITIZE})
    # Every program starts with the options and leak suppressions of cmake/sanitizers.
    find_file(SOFTWARE_GL_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib/dri
              NO_DEFAULT_PATH)
    add_library(sanitizer_defaults OBJECT cmake/sanitizers/Defaults.cpp)
    target_compile_definitions(sanitizer_defaults PRIVATE
        LEAK_SUPPRESSIONS="${CMAKE_SOURCE_DIR}/cmake/sanitizers/leaks.supp"
        $<$<BOOL:${SOFTWARE_GL_DRIVER}>:SOFTWARE_GL_DRIVER="${SOFTWARE_GL_DRIVER}">)
    target_link_libraries(sanitizer_defaults INTERFACE ${CMAKE_DL_LIBS})
    link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:sanitizer_defaults>)
endif()

# Everything is instrumented for the fuzzer, and only the fuzz programs link its driver.
if(CARDBINDER_FUZZ)
    add_compile_options(-O1 -g1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined
                        -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

# With paths made relative, several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
