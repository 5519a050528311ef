// The surroundings every test executable runs in, whatever the machine's own
// settings: the C locale and GMT as the host's zone. Called first thing by the
// tests' entry points (logic_main.cpp, gui_main.cpp).
#pragma once

namespace testsupport {

void UseTestEnvironment();

}  // namespace testsupport
