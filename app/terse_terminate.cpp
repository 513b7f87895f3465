// The standard library's default terminate handler prints the uncaught exception's demangled type
// to standard error, which a GUI program does not have, and brings the whole demangler (some
// 46 KB) into the program for it. Our crash layer reports an uncaught exception itself (its
// handler is installed first thing at start-up); this one only has to end the program.
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {
void __verbose_terminate_handler() {
  std::abort();
}
}  // namespace __gnu_cxx
