#include "test_environment.h"

#include <clocale>
#include <cstdlib>
#include <ctime>

// The leak checker's list of system libraries that keep memory for the life
// of the process (tests/lsan.supp, which the scripts that start the program
// pass in LSAN_OPTIONS). Built in here, because CTest hands the discovered
// test cases only the first entry of an environment list.
extern "C" const char* __lsan_default_suppressions() {
    return
#include "lsan_suppressions.inc"
        ;
}

namespace testsupport {

void UseTestEnvironment() {
    setenv("LC_ALL", "C", 1);
    setenv("TZ", "UTC", 1);
    tzset();
    std::setlocale(LC_ALL, "C");
}

}  // namespace testsupport
