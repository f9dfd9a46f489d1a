# SPDX-License-Identifier: GPL-3.0-or-later
# The model's arithmetic (model/Real.h): x87 extended precision, the
# desktop's, or the portable IEEE double of the web page and of processors
# without an x87 unit. The desktop build and the web build both take it
# from here.
set(BROVANTIK_REAL "long double" CACHE STRING "The model's arithmetic: long double (x87) or double (portable)")
set_property(CACHE BROVANTIK_REAL PROPERTY STRINGS "long double" double)
if(BROVANTIK_REAL STREQUAL "double")
  add_compile_definitions(BROVANTIK_REAL_DOUBLE)
elseif(NOT BROVANTIK_REAL STREQUAL "long double")
  message(FATAL_ERROR "BROVANTIK_REAL is \"long double\" or \"double\", not \"${BROVANTIK_REAL}\"")
elseif(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
  message(FATAL_ERROR "brovantik computes in x87 extended precision and needs an x86-64 processor; "
                      "-DBROVANTIK_REAL=double builds the portable arithmetic")
endif()
