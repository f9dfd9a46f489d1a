# SPDX-License-Identifier: GPL-3.0-or-later
# A layer's library: its sources, its folder on the include path of
# everything that links it, and the layers and packages it builds on, which
# its users see too. The desktop build and the web build both take it from
# here.
#   brovantik_layer_library(<target> SOURCES <file>... [USES <target>...])
function(brovantik_layer_library target)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;USES")
  if(layer_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "brovantik_layer_library(${target}): unknown arguments ${layer_UNPARSED_ARGUMENTS}")
  endif()
  add_library(${target} STATIC ${layer_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(layer_USES)
    target_link_libraries(${target} PUBLIC ${layer_USES})
  endif()
endfunction()
