/*
 * Sets or unsets an environment variable on construction and puts its earlier state back on
 * destruction.
 */
#include "support/environment_variable.h"

#include <cstdlib>

namespace Testing {
namespace {

void Set(const char* name, const char* value) {
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

}  // namespace

EnvironmentVariable::EnvironmentVariable(const char* name, const char* value) : name(name) {
    // Copied before Set runs, since setenv may invalidate the text that getenv points to.
    if (const char* old = std::getenv(name)) before = old;
    Set(name, value);
}

EnvironmentVariable::~EnvironmentVariable() {
    Set(name, before ? before->c_str() : nullptr);
}

}  // namespace Testing
