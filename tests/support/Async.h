#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

// A call on a Windows thread of its own, as a host would make it. Unlike std::thread it leaves no
// handle behind in this program's runtime, which would blur the tests that count handles.
class Async {
public:
    // No event says "is waiting", so a call that ought to wait gets this many milliseconds not to.
    static constexpr DWORD kChanceToOvertake = 200;

    explicit Async(std::function<int32_t()> call)
        : call_(std::move(call)), thread_(CreateThread(nullptr, 0, Main, this, 0, nullptr)) {}
    Async(const Async&) = delete;
    ~Async() {
        Result();
        CloseHandle(thread_);
    }

    bool EndsWithin(DWORD milliseconds) const {
        return WaitForSingleObject(thread_, milliseconds) == WAIT_OBJECT_0;
    }

    // Waits for the call to return.
    int32_t Result() const {
        EndsWithin(INFINITE);
        return result_;
    }

private:
    static DWORD WINAPI Main(void* argument) {
        auto* const self = static_cast<Async*>(argument);
        self->result_ = self->call_();
        return 0;
    }

    std::function<int32_t()> call_;
    int32_t result_ = 0;
    HANDLE thread_;
};
