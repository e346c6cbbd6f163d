#pragma once

#include <windows.h>

#include <memory>

namespace Base {

struct handle_closer {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

// Owns a kernel handle of a kind whose invalid value is null.
using CHandle = std::unique_ptr<void, handle_closer>;

}  // namespace Base
