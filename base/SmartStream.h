#pragma once

#include <ostream>
#include <sstream>
#include <string>

namespace Base {

// A wide output stream that collects one line.
class CSmartStream : public std::wostream {
public:
    CSmartStream();

    bool IsEmpty() const { return buffer_.view().empty(); }

    // The text so far, up to its first NUL. Valid until the next GetText or Reset.
    const wchar_t* GetText();

    // Empties the stream and clears its error state.
    void Reset();

private:
    std::wstring cached_text_;
    std::wstringbuf buffer_;
};

}  // namespace Base
