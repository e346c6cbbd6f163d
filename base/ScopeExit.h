#pragma once

namespace Base {

// Runs an action on every way out of a scope.
template <class Action>
class CScopeExit {
public:
    explicit CScopeExit(Action action) : action_(action) {}
    CScopeExit(const CScopeExit&) = delete;
    CScopeExit& operator=(const CScopeExit&) = delete;
    ~CScopeExit() { action_(); }

private:
    Action action_;
};

}  // namespace Base
