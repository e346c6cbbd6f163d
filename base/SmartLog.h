#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <string_view>

#include "BaseInterfaces.h"
#include "SmartPtr.h"
#include "SmartStream.h"

// Where finished lines go. Only InitLogSink writes these; any thread reads them without a lock.
extern std::atomic<bool> g_write_log;         // to the sink, which is open by the time this is true
extern std::atomic<bool> g_debug_view;        // to the debugger output
extern Base::CSmartPtr<ILogSink> g_log_sink;  // released at unload, or when the process ends

namespace Base {

// One log line in the making. Log sites use it through the statements of Log.h.
class CSmartLog {
public:
    explicit CSmartLog(int32_t level) : level_(level) {}

    // A line that an exception has cut short goes to the standard output and the debugger output,
    // whatever the switches say.
    ~CSmartLog();

    CSmartLog& operator<<(const char* utf8);
    CSmartLog& operator<<(std::wstring_view text);
    CSmartLog& operator<<(std::integral auto number) {
        stream_ << number;
        return *this;
    }

    // Ends the line, sends it to the outputs that are on, and starts an empty one.
    CSmartLog& Flush();

private:
    int32_t level_;
    CSmartStream stream_;
};

}  // namespace Base
