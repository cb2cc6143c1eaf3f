// The fence around code that the platform calls: an exception ends that one call and nothing else.
#pragma once

#include <string>

namespace Platform {

// The text of the exception being handled.
std::string DescribeCurrentException();

// Logs the exception being handled and hands it to Application::OnException.
void ReportCurrentException() noexcept;

template <class Call>
void Guarded(Call&& call) noexcept {
    try {
        call();
    } catch (...) {
        ReportCurrentException();
    }
}

}  // namespace Platform
