/*
 * Drops two capabilities on a fresh thread, runs the body there and joins the thread before
 * returning.
 */
#include "support/file_modes.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <exception>
#include <thread>

namespace Testing {

void WithoutOverridingFileModes(const std::function<void()>& body) {
    std::thread([&] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
        // A failed ASSERT returns from the lambda only: the body is skipped and the caller carries
        // on after the join.
        ASSERT_EQ(::syscall(SYS_capget, &header, data.data()), 0);
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            data[capability / 32].effective &= ~(1U << (capability % 32));
        ASSERT_EQ(::syscall(SYS_capset, &header, data.data()), 0);
        // An exception that left the thread's function would end the whole process through
        // std::terminate.
        try {
            body();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }).join();
}

}  // namespace Testing
