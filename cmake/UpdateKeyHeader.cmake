# cmake -DDER=<public key, SubjectPublicKeyInfo in DER> -DHEADER=<out.h> -P UpdateKeyHeader.cmake
# Writes the P-256 public key that checks the update server's information file as a header: the
# point's X then Y, 32 big-endian bytes each, as CNG's BCRYPT_ECCPUBLIC_BLOB carries them.
file(READ "${DER}" der HEX)
# A P-256 key in DER is always 91 bytes: the algorithm's fixed preamble, then 04 (an uncompressed
# point), X and Y. Anything else is not the key the program can use.
set(preamble "3059301306072a8648ce3d020106082a8648ce3d03010703420004")
string(LENGTH "${der}" length)
string(SUBSTRING "${der}" 0 54 start)
if(NOT length EQUAL 182 OR NOT start STREQUAL preamble)
  message(FATAL_ERROR "${DER} is not an ECDSA P-256 public key")
endif()
string(SUBSTRING "${der}" 54 128 point)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${point}")
file(WRITE "${HEADER}.new"
  "// Made by the build from ${DER}; do not edit.\n"
  "#pragma once\n\n#include <array>\n\n"
  "namespace tamsendor {\n"
  "// The public key whose signature the update server's information file must carry.\n"
  "inline constexpr std::array<unsigned char, 64> kUpdateSigningKey = {${bytes}};\n"
  "}  // namespace tamsendor\n")
file(COPY_FILE "${HEADER}.new" "${HEADER}" ONLY_IF_DIFFERENT)
file(REMOVE "${HEADER}.new")
