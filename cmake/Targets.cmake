set(BELLHOP_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

# bellhop_add_sources(<target> <root> <folder>...)
# Gives the target every source below the folders of <root>, except the programs' main.cpp files, and makes <root> an
# include path. The sources of one folder are compiled together, so their file-local names must differ.
function(bellhop_add_sources target root)
    list(TRANSFORM ARGN REPLACE "(.+)" "${root}/\\1/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${root} ${patterns})
    list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
    target_include_directories(${target} PUBLIC ${root})
    target_precompile_headers(${target} PRIVATE ${BELLHOP_PRECOMPILED_HEADERS})

    if(NOT BELLHOP_BATCH_SOURCES)
        list(TRANSFORM sources PREPEND ${root}/)
        target_sources(${target} PRIVATE ${sources})
        return()
    endif()

    # CMake's own unity files hold absolute paths, which would keep checkouts from sharing a compiler cache.
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER ${folder} batch)
        list(APPEND batches ${batch})
        string(APPEND includes_${batch} "#include \"${source}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES batches)
    foreach(batch IN LISTS batches)
        set(file ${CMAKE_CURRENT_BINARY_DIR}/batches/${batch}.cpp)
        file(CONFIGURE OUTPUT ${file} CONTENT "${includes_${batch}}")
        target_sources(${target} PRIVATE ${file})
    endforeach()
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
