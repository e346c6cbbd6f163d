#pragma once

#include <windows.h>

#include <string>

// Listens to the machine's real debugger output, as a debug viewer does.
class DebuggerOutput {
public:
    DebuggerOutput() {
        WaitForSingleObject(turn_, INFINITE);
        SetEvent(buffer_ready_);
    }
    DebuggerOutput(const DebuggerOutput&) = delete;
    ~DebuggerOutput() {
        UnmapViewOfFile(buffer_);
        ReleaseMutex(turn_);
        for (const HANDLE handle : {data_ready_, buffer_ready_, mapping_, turn_})
            CloseHandle(handle);
    }

    // The one text that this process has written, or else the empty text.
    std::string Read() const {
        const bool arrived = WaitForSingleObject(data_ready_, 0) == WAIT_OBJECT_0;
        return arrived && buffer_->process_id == GetCurrentProcessId() ? buffer_->text : "";
    }

private:
    struct Buffer {
        DWORD process_id;
        char text[4096 - sizeof(DWORD)];
    };

    // A machine has room for one listener, and other test processes may want to be it.
    HANDLE turn_ = CreateMutexW(nullptr, FALSE, L"PluginTessel.Tests.DebuggerOutput");
    HANDLE mapping_ = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                         sizeof(Buffer), L"DBWIN_BUFFER");
    HANDLE buffer_ready_ = CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_BUFFER_READY");
    HANDLE data_ready_ = CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_DATA_READY");
    const Buffer* buffer_ = static_cast<Buffer*>(MapViewOfFile(mapping_, FILE_MAP_READ, 0, 0, 0));
};
