#pragma once

#include <optional>
#include <string>

namespace Testing {

// Holds a variable of the process's environment at a value, or unset for none, for as long as it lives.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value);
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable();

private:
    const char* name;
    std::optional<std::string> before;
};

}  // namespace Testing
