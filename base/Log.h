#pragma once

#include <cstdint>
#include <string>

#include "SmartLog.h"

// The log statements. Each takes the name of the function that logs and the pieces of the message:
// wide text, narrow UTF-8 text and integers.
//
//     LOG_ERROR("TesselImpl::Collect", L"CreateProcess failed. errcode=", GetLastError());
//
// With both switches off no piece is evaluated. Otherwise all are evaluated before any of the line
// is formed, so GetLastError() is still that of the failed call. No exception comes out.
#define LOG_TRACE(function, ...) LOG_LINE(Base::kTraceLevel, function, __VA_ARGS__)
#define LOG_ERROR(function, ...) LOG_LINE(Base::kErrorLevel, function, __VA_ARGS__)

#define LOG_LINE(level, function, ...)                                              \
    do {                                                                            \
        if (!g_write_log && !g_debug_view) break;                                   \
        try {                                                                       \
            Base::WriteLogLine({level, __FILE__, __LINE__, function}, __VA_ARGS__); \
        } catch (...) {                                                             \
            /* A line that fails must not change what its caller does. */           \
        }                                                                           \
    } while (false)

// The current time in the zone UTC+8, whatever the machine's zone: "2024-03-05 07:04:09".
std::wstring GetTimeString();

namespace Base {

inline constexpr int32_t kTraceLevel = 30;
inline constexpr int32_t kErrorLevel = 35;

struct LogSite {
    int32_t level;
    const char* source_path;
    int32_t line_number;
    const char* function;
};

// Writes what precedes the message: "2024-03-05 07:04:09 [TRACE][Plugin.cpp 42][function] [5120] ".
void WriteLogHead(CSmartLog& line, const LogSite& site);

void WriteLogLine(const LogSite& site, const auto&... pieces) {
    CSmartLog line(site.level);
    WriteLogHead(line, site);
    (line << ... << pieces).Flush();
}

}  // namespace Base
