# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a C++ source that holds the bytes of one file as an array.
#
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DNAMESPACE=ns -DSYMBOL=Name -P EmbedBytes.cmake
#
# The source defines  const uint8_t <Name>Data[]  and  const size_t <Name>Size
# in namespace <ns>.
foreach(var INPUT OUTPUT NAMESPACE SYMBOL)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "EmbedBytes.cmake: ${var} is not set")
  endif()
endforeach()

file(SIZE "${INPUT}" size)
if(size EQUAL 0)
  message(FATAL_ERROR "EmbedBytes.cmake: ${INPUT} is empty")
endif()
file(READ "${INPUT}" hex HEX)
# 20 bytes a line, then every byte as 0xNN.
string(REPEAT "[0-9a-f]" 40 line)
string(REGEX REPLACE "(${line})" "\\1\n" hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
string(REPLACE "\n" "\n    " hex "${hex}")
get_filename_component(name "${INPUT}" NAME)

set(text "// Generated from ${name} by EmbedBytes.cmake; do not edit.
#include <cstddef>
#include <cstdint>

namespace ${NAMESPACE} {

extern const uint8_t ${SYMBOL}Data[];
extern const size_t ${SYMBOL}Size;

const uint8_t ${SYMBOL}Data[] = {
    ${hex}
};
const size_t ${SYMBOL}Size = ${size};

}  // namespace ${NAMESPACE}
")
file(WRITE "${OUTPUT}" "${text}")
