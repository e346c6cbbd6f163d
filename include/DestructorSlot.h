#pragma once

// The host uses the Microsoft C++ ABI, where a virtual destructor takes one slot. GCC gives it two,
// which would move every later operation. So an interface declares its destructor with
// ZEL_DECLARE_DESTRUCTOR, the final class implements it with ZEL_IMPLEMENT_DESTRUCTOR, and
// ZelDelete stands for `delete` through the interface.

#ifdef _MSC_VER

#define ZEL_DECLARE_DESTRUCTOR(Interface) virtual ~Interface() = default;
#define ZEL_IMPLEMENT_DESTRUCTOR(Class)

template <class Interface>
void ZelDelete(Interface* object) {
    delete object;
}

#else

// What Microsoft's compiler puts in that slot, by hand: it destroys the object, frees the memory if
// the flags say so, and returns the address of the whole object.
inline constexpr unsigned kZelFreeMemory = 1;

#define ZEL_DECLARE_DESTRUCTOR(Interface) \
protected:                                \
    ~Interface() = default;               \
                                          \
public:                                   \
    virtual void* DeletingDestructor(unsigned flags) = 0;

#define ZEL_IMPLEMENT_DESTRUCTOR(Class)                        \
    void* DeletingDestructor(unsigned flags) override {        \
        void* const memory = this;                             \
        this->~Class();                                        \
        if (flags & kZelFreeMemory) ::operator delete(memory); \
        return memory;                                         \
    }

template <class Interface>
void ZelDelete(Interface* object) {
    if (object) object->DeletingDestructor(kZelFreeMemory);
}

#endif
