#pragma once

#include <atomic>
#include <cstdlib>

#include "Redirect.h"

// Makes the module's nth allocation from now on fail. Its operator new allocates with malloc.
class FailingAllocation {
public:
    FailingAllocation(HMODULE module, int nth)
        : remaining_(nth), patch_(REDIRECT(module, malloc, [this](size_t size) {
              return --remaining_ == 0 ? nullptr : std::malloc(size);
          })) {}

    bool HasFailed() const { return remaining_ <= 0; }

private:
    std::atomic<int> remaining_;
    ImportPatch patch_;
};
