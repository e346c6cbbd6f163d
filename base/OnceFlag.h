#pragma once

#include <windows.h>

#include <cstdlib>

#include "ScopeExit.h"

namespace Base {

// Stands for std::call_once, which with this toolchain hangs for ever after a body has thrown.
class COnceFlag {
public:
    // Runs `body` unless one has completed before, and waits while another thread runs one. If it
    // throws, the exception passes on and the next caller tries again.
    template <class Body>
    void Run(Body body) {
        BOOL pending = FALSE;
        if (!InitOnceBeginInitialize(&once_, 0, &pending, nullptr)) std::abort();
        if (!pending) return;

        DWORD outcome = INIT_ONCE_INIT_FAILED;
        const CScopeExit complete([&] {
            if (!InitOnceComplete(&once_, outcome, nullptr)) std::abort();
        });
        body();
        outcome = 0;  // NOLINT(clang-analyzer-deadcode.DeadStores): `complete` reads it
    }

private:
    INIT_ONCE once_ = INIT_ONCE_STATIC_INIT;
};

}  // namespace Base
