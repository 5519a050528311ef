// Entry of every test that needs no window system.
#include <gtest/gtest.h>

#include "test_environment.h"

int main(int argc, char** argv) {
    testsupport::UseTestEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
