// Stands in for ovra_win_32.exe. Words anywhere in its command line say what it does:
//
//     <wait>     wait to be terminated
//     <exit N>   exit with code N, not 0
//
// If STANDIN_CLIENT_REPORT names a file, it first writes its command line there, in UTF-16.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>

int main() {
    const wchar_t* const command_line = GetCommandLineW();

    if (const wchar_t* const path = _wgetenv(L"STANDIN_CLIENT_REPORT")) {
        std::FILE* const report = _wfopen(path, L"wb");
        if (!report) return EXIT_FAILURE;
        std::fwrite(command_line, sizeof(wchar_t), std::wcslen(command_line), report);
        std::fclose(report);
    }

    if (std::wcsstr(command_line, L"<wait>")) Sleep(INFINITE);
    const wchar_t* const exit = std::wcsstr(command_line, L"<exit ");
    return exit ? static_cast<int>(std::wcstoul(exit + std::wcslen(L"<exit "), nullptr, 0)) : 0;
}
