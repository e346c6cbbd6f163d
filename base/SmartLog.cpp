#include "SmartLog.h"

#include <iostream>

#include "Utf8ToWide.h"

constinit std::atomic<bool> g_write_log;
constinit std::atomic<bool> g_debug_view;
constinit Base::CSmartPtr<ILogSink> g_log_sink;

namespace Base {

CSmartLog::~CSmartLog() {
    if (stream_.IsEmpty()) return;
    try {
        const wchar_t* const text = stream_.GetText();
        std::wcout << text << std::flush;
        OutputDebugStringW(text);
    } catch (...) {
        // There is not even the memory for a copy of the text.
    }
}

CSmartLog& CSmartLog::operator<<(const char* utf8) { return *this << Utf8ToWide(utf8); }

CSmartLog& CSmartLog::operator<<(std::wstring_view text) {
    stream_ << text;
    return *this;
}

CSmartLog& CSmartLog::Flush() {
    stream_.clear();  // a line that has lost pieces for lack of memory must still end
    stream_ << L"\r\n";
    const wchar_t* const text = stream_.GetText();
    if (g_debug_view) OutputDebugStringW(text);
    // The switch first: until it is on, the set-up may still be filling the holder.
    if (g_write_log && g_log_sink) g_log_sink->Write(text, level_);
    stream_.Reset();
    return *this;
}

}  // namespace Base
