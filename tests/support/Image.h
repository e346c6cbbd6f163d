#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

// The tables of a loaded module.
class Image {
public:
    struct Import {
        std::string library;
        std::string function;
        void** slot;
    };

    explicit Image(HMODULE module) : base_(reinterpret_cast<char*>(module)) {}

    const IMAGE_OPTIONAL_HEADER& Header() const {
        return At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew)->OptionalHeader;
    }

    std::vector<Import> Imports() const {
        std::vector<Import> imports;
        for (auto* library = Table<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT);
             library->Name; ++library) {
            void** slot = At<void*>(library->FirstThunk);
            for (auto* name = At<uintptr_t>(library->OriginalFirstThunk); *name; ++name) {
                imports.push_back({At<char>(library->Name),
                                   At<char>(*name + offsetof(IMAGE_IMPORT_BY_NAME, Name)), slot++});
            }
        }
        return imports;
    }

    std::vector<std::string> Exports() const {
        const auto* table = Table<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
        std::vector<std::string> names;
        for (const DWORD name : std::span(At<DWORD>(table->AddressOfNames), table->NumberOfNames)) {
            names.emplace_back(At<char>(name));
        }
        names.resize(table->NumberOfFunctions, "(by ordinal)");
        return names;
    }

private:
    template <class T>
    T* At(uintptr_t offset) const {
        return reinterpret_cast<T*>(base_ + offset);
    }

    template <class T>
    T* Table(int entry) const {
        return At<T>(Header().DataDirectory[entry].VirtualAddress);
    }

    char* base_;
};
