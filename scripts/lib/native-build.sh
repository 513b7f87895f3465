# The native build, shared by the test command and scripts/fuzz.sh; source this file.
# One build serves both: the portable libraries are compiled once, with clang, AddressSanitizer,
# UBSan and the fuzzer's coverage, and both the test program and the fuzz harnesses link them.
# -O1 keeps the sanitizers' reports readable while running the tests and the harnesses several
# times faster than -O0; line tables are all a sanitizer's stack needs.
# The sources are compiled eight to a unit (CMake's unity build), as in every build of ours (see
# CMakeLists.txt); it is named here too, so that a folder configured one file to a unit is made
# again.
# A helper working beside another may name its own folder in TAMSENDOR_NATIVE_BUILD.
native_build=${TAMSENDOR_NATIVE_BUILD:-build/native}

# configure_native: configures $native_build (once; again only when the CMake files changed).
configure_native() {
  # A folder configured by an earlier layout of the build (GCC, without the harnesses, one file to
  # a unit) is made again: CMake cannot change the compiler of a configured folder.
  if [ -f "$native_build/CMakeCache.txt" ] &&
    ! { grep -q '^TAMSENDOR_FUZZ:BOOL=ON' "$native_build/CMakeCache.txt" &&
      grep -q '^CMAKE_UNITY_BUILD:BOOL=ON' "$native_build/CMakeCache.txt"; }; then
    rm -rf "$native_build"
  fi
  [ -f "$native_build/build.ninja" ] && return 0
  CC=clang CXX=clang++ cmake -S . -B "$native_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" "-DCMAKE_C_FLAGS_DEBUG=-O1 -gline-tables-only" \
    -DTAMSENDOR_FUZZ=ON -DCMAKE_UNITY_BUILD:BOOL=ON >/dev/null
}
