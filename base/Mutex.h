#pragma once

#include <windows.h>

namespace Base {

// A plain, non-recursive mutex for the standard lock guards. Unlike this toolchain's std::mutex it
// takes neither memory nor a handle when it is used, so locking cannot fail and nothing can leak.
class CMutex {
public:
    CMutex() = default;
    CMutex(const CMutex&) = delete;
    CMutex& operator=(const CMutex&) = delete;

    void lock() { AcquireSRWLockExclusive(&lock_); }
    void unlock() { ReleaseSRWLockExclusive(&lock_); }

private:
    SRWLOCK lock_ = SRWLOCK_INIT;
};

}  // namespace Base
