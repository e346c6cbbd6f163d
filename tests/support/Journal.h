#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

using Texts = std::vector<std::wstring>;

// The calls that the stand-in base libraries have got, in order, from all threads.
class Journal {
public:
    // If set, decides whether a call goes ahead. It runs on the caller's thread, so it can also
    // hold the call up. Set it while no other thread is in the module.
    std::function<bool(const std::wstring& call)> allow;

    void AllowAll() { allow = nullptr; }

    // Lets all go ahead but the calls that begin with `prefix`.
    void Withhold(const std::wstring& prefix);

    // Notes a call, and says whether it goes ahead.
    bool Record(const std::wstring& call);

    void Clear();

    // The calls that begin with `prefix`.
    Texts Calls(const std::wstring& prefix = L"") const;

    // The lines that the sink got, each shortened to "TRACE function: message". A line whose form
    // or level is wrong stays whole.
    Texts Lines() const;

    // Waits for a call that contains `text`, and returns what follows it there.
    std::wstring Await(const std::wstring& text) const;

private:
    Texts calls_;
    mutable SRWLOCK lock_ = SRWLOCK_INIT;
    mutable CONDITION_VARIABLE grown_ = CONDITION_VARIABLE_INIT;
};

extern Journal journal;
