#include "SmartStream.h"

namespace Base {

CSmartStream::CSmartStream() : std::wostream(nullptr) { rdbuf(&buffer_); }

const wchar_t* CSmartStream::GetText() {
    const std::wstring_view text = buffer_.view();
    cached_text_ = text.substr(0, text.find(L'\0'));
    return cached_text_.c_str();
}

void CSmartStream::Reset() {
    buffer_.str({});
    cached_text_.clear();
    clear();
}

}  // namespace Base
