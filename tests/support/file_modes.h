#pragma once

#include <functional>

namespace Testing {

// Runs `body` on a thread of its own that a file's or a folder's mode binds even where the process is root's:
// a thread's capabilities are its own, and without these two root reads, writes and searches everything.
// What `body` throws is a failure of the test.
void WithoutOverridingFileModes(const std::function<void()>& body);

}  // namespace Testing
