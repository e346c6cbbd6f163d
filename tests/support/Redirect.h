#pragma once

#include <windows.h>

#include <optional>

// Sends a module's calls of one imported function to a lambda for as long as the result lives:
//
//     const auto failing = REDIRECT(module, OpenProcess, [](auto...) -> HANDLE { return {}; });
//
// Other modules keep the real function, so the lambda may call it unless `module` is the test's
// own.
#define REDIRECT(module, function, ...) RedirectImport(module, #function, function, __VA_ARGS__)

class ImportPatch {
public:
    ImportPatch(HMODULE module, const char* function, void* replacement);
    ImportPatch(const ImportPatch&) = delete;
    ~ImportPatch();

private:
    void** slot_;
    void* original_;
};

template <class Lambda, class Result, class... Arguments>
[[nodiscard]] ImportPatch RedirectImport(HMODULE module, const char* function,
                                         Result (*)(Arguments...), Lambda replacement) {
    static std::optional<Lambda> kept;  // one for each lambda in the source
    kept.emplace(replacement);
    const auto thunk = +[](Arguments... arguments) -> Result { return (*kept)(arguments...); };
    return {module, function, reinterpret_cast<void*>(thunk)};
}
