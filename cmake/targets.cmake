# How a folder becomes a target: every .cpp file in it and below it belongs to it, except in a
# sub-folder, at any depth, that is a target of its own.

function(vantrell_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB_RECURSE targets ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*/CMakeLists.txt)
  foreach(target ${targets})
    cmake_path(GET target PARENT_PATH directory)
    file(GLOB_RECURSE theirs ${directory}/*.cpp)
    list(REMOVE_ITEM sources ${theirs})
  endforeach()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# vantrell_library(<name> <libraries it uses>...)
function(vantrell_library name)
  vantrell_sources(sources .)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
  if(name STREQUAL "vantrell_os")
    target_precompile_headers(${name} PRIVATE
      <algorithm> <array> <chrono> <filesystem> <functional> <map> <memory> <optional> <span>
      <string> <variant> <vector>)
  elseif(NOT name MATCHES "^vantrell_(ui|devices)$")
    target_precompile_headers(${name} REUSE_FROM vantrell_os)
  endif()
endfunction()
