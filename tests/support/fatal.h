// Unit-test support: death tests of the fatal error report.
#pragma once

#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

// Runs a statement that ends the program with the fatal error report, and
// matches the report against a pattern. The report goes to standard
// output, which death tests do not see: it is sent to the error output.
#define RZ_EXPECT_FATAL(statement, report)                                  \
    EXPECT_EXIT(                                                            \
        {                                                                   \
            std::fflush(stdout);                                            \
            setvbuf(stdout, nullptr, _IONBF, 0);                            \
            dup2(2, 1);                                                     \
            statement;                                                      \
        },                                                                  \
        ::testing::ExitedWithCode(3), report)
