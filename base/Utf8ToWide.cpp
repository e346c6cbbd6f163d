#include "Utf8ToWide.h"

#include <cstring>
#include <cwchar>
#include <new>

#include "BaseInterfaces.h"
#include "BaseLibrary.h"
#include "OnceFlag.h"
#include "ScopeExit.h"

namespace {

constinit Base::COnceFlag g_text_converter_once;
Base::CSmartPtr<ITextConverter>* g_text_converter;

void LoadTextConverter() {
    g_text_converter = Base::NewHolder<ITextConverter>(Base::kZelBaseLibrary, IID_ITextConverter);
}

void LoadTextConverterOnce() { g_text_converter_once.Run(LoadTextConverter); }

// The destination of one conversion: on the stack, unless the text is long.
struct ConvertBuffer {
    static constexpr size_t kInlineCapacity = 2048;

    explicit ConvertBuffer(size_t characters)
        : capacity(characters),
          size_in_bytes(capacity * sizeof(wchar_t)),
          storage(capacity <= kInlineCapacity ? inline_storage
                                              : new (std::nothrow) wchar_t[capacity]) {}

    size_t capacity;
    size_t size_in_bytes;
    wchar_t* storage;  // null if the heap had no block
    wchar_t inline_storage[kInlineCapacity];
};

void FreeConvertBuffer(ConvertBuffer& buffer) {
    if (!buffer.storage) return;
    if (buffer.capacity > ConvertBuffer::kInlineCapacity) delete[] buffer.storage;
    buffer.storage = nullptr;
    buffer.capacity = 0;
    buffer.size_in_bytes = 0;
}

}  // namespace

std::wstring Utf8ToWide(const char* text) {
    if (!text || !*text) return {};

    const size_t length = std::strlen(text);
    ConvertBuffer buffer(2 * length + 4);  // more than any text needs; the converter sees it
    const Base::CScopeExit free_buffer([&] { FreeConvertBuffer(buffer); });
    if (!buffer.storage) return {};

    LoadTextConverterOnce();
    const Base::CSmartPtr converter = *g_text_converter;
    if (!converter) return {};

    buffer.storage[0] = L'\0';
    TextConvertRequest request{.code_page = CP_UTF8,
                               .source_length = static_cast<uint32_t>(length),
                               .destination_capacity = static_cast<uint32_t>(buffer.capacity),
                               .reserved = 0,
                               .source = text,
                               .destination = buffer.storage};
    converter->Convert(ITextConverter::kNarrowToWide, &request);
    return {buffer.storage, wcsnlen(buffer.storage, buffer.capacity)};
}
