/*
 * Turns the exception being handled into text and logs it before the listeners hear of it, so one
 * that throws cannot lose it.
 */
#include "platform/scene/guard.h"

#include <exception>

#include "base/log.h"
#include "platform/scene/runtime.h"

namespace Platform {

std::string DescribeCurrentException() {
    try {
        // Needs an exception in handling; with none, this ends the process.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
}

void ReportCurrentException() noexcept {
    const std::string what = DescribeCurrentException();
    Base::LogError("Exception: {}", what);
    try {
        Runtime::Current().application.OnException.Raise(what);
    } catch (...) {
        Base::LogError("The exception could not be reported: {}", DescribeCurrentException());
    }
}

}  // namespace Platform
