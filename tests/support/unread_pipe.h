// Standard error as a pipe that nobody reads, as a pager that is not scrolled or a launcher that stopped
// reading gives it, and a child process to try things on one in.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Testing {

// A pipe of `pages` pages that holds all but `room` bytes of what it can hold, and whose reader reads only
// when asked to: a write that waits for room may wait for good. It is filled by a write that waits, and so
// its write end is a description that waits, as a shell hands on. Both ends are closed on exec: a program
// gets one only where it is put in place of a standard stream.
class UnreadPipe {
public:
    explicit UnreadPipe(std::size_t room = 0, int pages = 1);
    UnreadPipe(const UnreadPipe&) = delete;
    UnreadPipe& operator=(const UnreadPipe&) = delete;
    ~UnreadPipe();

    int ReadEnd() const { return ends[0]; }
    int WriteEnd() const { return ends[1]; }
    std::size_t Capacity() const { return capacity; }
    // The filler that it was given, which is all that it holds until someone else writes into it.
    std::string Filler() const;
    // Whether the write end's description still waits, as it did when the pipe was made.
    bool Waits() const;
    // Reads all that it holds, without waiting.
    std::string Drain() const;

private:
    int ends[2] = {-1, -1};
    std::size_t capacity = 0;
    std::size_t room = 0;
};

// Runs `body` in a child process, which may do what it likes with its standard streams, and returns what the
// body returned. A child that ends otherwise, by the alarm that ends one that waits for `limitSeconds` among
// others, gets a text that says how it ended.
std::string InAChildProcess(const std::function<std::string()>& body, unsigned limitSeconds = 20);

}  // namespace Testing
