#include "Log.h"

#include <cstring>
#include <ctime>
#include <cwchar>
#include <iterator>

namespace {

constexpr __time64_t kUtcOffsetSeconds = 28800;  // eight hours
constexpr int kTmBaseYear = 1900;
constexpr size_t kTimeStampCapacity = 64;

const char* FileName(const char* path) {
    const char* const backslash = std::strrchr(path, '\\');
    return backslash ? backslash + 1 : path;
}

}  // namespace

std::wstring GetTimeString() {
    const __time64_t now = _time64(nullptr) + kUtcOffsetSeconds;
    std::tm time{};
    _gmtime64_s(&time, &now);

    wchar_t stamp[kTimeStampCapacity]{};
    _snwprintf(stamp, std::size(stamp) - 1, L"%d-%02d-%02d %02d:%02d:%02d",
               time.tm_year + kTmBaseYear, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min,
               time.tm_sec);
    return stamp;
}

void Base::WriteLogHead(CSmartLog& line, const LogSite& site) {
    line << GetTimeString() << (site.level == kErrorLevel ? L" [ERROR][" : L" [TRACE][");
    line << FileName(site.source_path) << L" " << site.line_number << L"][" << site.function;
    line << L"] [" << GetCurrentThreadId() << "] ";  // narrow: it drops out without a converter
}
