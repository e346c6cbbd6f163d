#include "Journal.h"

#include <memory>
#include <regex>

Journal journal;

namespace {

auto Hold(SRWLOCK& lock) {
    AcquireSRWLockExclusive(&lock);
    return std::unique_ptr<SRWLOCK, void (*)(SRWLOCK*)>(&lock, ReleaseSRWLockExclusive);
}

}  // namespace

void Journal::Withhold(const std::wstring& prefix) {
    allow = [prefix](const std::wstring& call) { return !call.starts_with(prefix); };
}

bool Journal::Record(const std::wstring& call) {
    {
        const auto held = Hold(lock_);
        calls_.push_back(call);
    }
    WakeAllConditionVariable(&grown_);
    return !allow || allow(call);
}

void Journal::Clear() {
    const auto held = Hold(lock_);
    calls_.clear();
}

Texts Journal::Calls(const std::wstring& prefix) const {
    const auto held = Hold(lock_);
    Texts calls;
    for (const std::wstring& call : calls_) {
        if (call.starts_with(prefix)) calls.push_back(call);
    }
    return calls;
}

Texts Journal::Lines() const {
    static const std::wregex form(
        LR"(LogSink\.Write\((?=30.{23}TRACE|35.{23}ERROR)\d\d, \d{4}-\d\d-\d\d \d\d:\d\d:\d\d )"
        LR"(\[(\w+)\]\[\w+\.cpp \d+\]\[([\w:]+)\] \[\d+\] (.*)\r\n\))");
    Texts lines = Calls(L"LogSink.Write");
    for (std::wstring& line : lines) line = std::regex_replace(line, form, L"$1 $2: $3");
    return lines;
}

std::wstring Journal::Await(const std::wstring& text) const {
    const auto held = Hold(lock_);
    for (size_t next = 0;; ++next) {
        while (next == calls_.size()) SleepConditionVariableSRW(&grown_, &lock_, INFINITE, 0);
        const size_t position = calls_[next].find(text);
        if (position != std::wstring::npos) return calls_[next].substr(position + text.size());
    }
}
