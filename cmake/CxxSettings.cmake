# SPDX-License-Identifier: GPL-3.0-or-later
# The language and optimisation every build of the engine compiles with:
# the desktop's, and the web core's when it is built on its own. Each names
# the build type it defaults to and that type's flags.
#   brovantik_cxx_settings(<default build type> <its flags>)
macro(brovantik_cxx_settings default_build_type build_type_flags)
  set(CMAKE_CXX_STANDARD 20)
  set(CMAKE_CXX_STANDARD_REQUIRED ON)
  set(CMAKE_CXX_EXTENSIONS OFF)
  if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE ${default_build_type} CACHE STRING "" FORCE)
  endif()
  # -O2 without -ffast-math: the field sums must keep their order.
  string(TOUPPER "${default_build_type}" brovantik_build_type)
  set(CMAKE_CXX_FLAGS_${brovantik_build_type} "${build_type_flags}")
endmacro()
