#pragma once

#include "Journal.h"
#include "Redirect.h"

// Sends a module's debugger output to the journal, as "Debugger(text)".
inline ImportPatch RecordDebugger(HMODULE module) {
    return REDIRECT(module, OutputDebugStringW, [](const wchar_t* text) {
        journal.Record(L"Debugger(" + std::wstring(text) + L")");
    });
}
