#include <stdexcept>

#include "HostTest.h"
#include "OnceFlag.h"
#include "SmartPtr.h"
#include "ZelObject.h"

using namespace testing;

namespace {

constexpr GUID IID_IProbe = {1, 2, 3, {4}};

class IProbe : public ISmartUnknown {
public:
    ZEL_DECLARE_DESTRUCTOR(IProbe)
};

class CProbe final
    : public Base::CZelObjectImpl<CProbe, Base::empty_locker, Base::default_object_creator<CProbe>>,
      public IProbe {
public:
    ZEL_IMPLEMENT_OBJECT(CProbe, IProbe)
    ~CProbe() { ++destroyed; }

    using CZelObjectImpl::ref_count_;
    static inline int destroyed = 0;
};

struct CCounted : ISmartUnknown {
    int32_t AddRef() override { return ++references; }
    int32_t Release() override { return --references; }
    int32_t QueryInterface(const GUID&, void**) override { return E_NOINTERFACE; }
    int32_t references = 0;
};

}  // namespace

TEST(Object, CountsSuccessfulQueriesAndNothingElse) {
    CProbe probe;
    for (const GUID& iid : {IID_IProbe, IID_ISmartUnknown}) {
        void* out = nullptr;
        EXPECT_EQ(probe.QueryInterface(iid, &out), 0);
        EXPECT_EQ(out, static_cast<IProbe*>(&probe));
    }
    void* out = kUntouched;
    EXPECT_EQ(probe.QueryInterface(IID_IPluginC, &out), E_NOINTERFACE);
    EXPECT_EQ(out, kUntouched);
    EXPECT_EQ(probe.QueryInterface(IID_IProbe, nullptr), E_POINTER);
    probe.AddRef();
    probe.Release();
    probe.Release();
    EXPECT_EQ(probe.ref_count_, 2);
}

TEST(Object, DestructorSlotReturnsTheWholeObjectAndFreesItOnlyOnRequest) {
    CProbe* const kept = CProbe::Creator::Create();
    CProbe* const deleted = CProbe::Creator::Create();
    std::vector<void*> freed;
    freed.reserve(8);
    {
        const auto frees =
            REDIRECT(GetModuleHandleW(nullptr), free, [&](void* block) { freed.push_back(block); });
        EXPECT_EQ(static_cast<IProbe*>(kept)->DeletingDestructor(0), kept);
        deleted->DeleteThis();
    }
    EXPECT_EQ(CProbe::destroyed, 2);
    EXPECT_THAT(freed, ElementsAre(deleted));
}

TEST(SmartPtr, GivesBackEveryReferenceThatItTakesOrIsGiven) {
    CCounted first;
    CCounted second;
    {
        Base::CSmartPtr<ISmartUnknown> holder(&first);
        const Base::CSmartPtr copy = holder;
        EXPECT_EQ(first.references, 2);

        holder = &second;
        EXPECT_EQ(first.references, 1);
        EXPECT_EQ(second.references, 1);

        void** const out = holder.Refill();
        EXPECT_EQ(second.references, 0);
        EXPECT_FALSE(holder);

        second.AddRef();  // as a factory does
        *out = &second;
        EXPECT_EQ(holder.Get(), &second);
    }
    EXPECT_EQ(first.references, 0);
    EXPECT_EQ(second.references, 0);
}

TEST(OnceFlag, RunsAgainAfterAThrowAndNeverAfterASuccess) {
    Base::COnceFlag once;
    EXPECT_THROW(once.Run([] { throw std::bad_alloc(); }), std::bad_alloc);
    int runs = 0;
    once.Run([&] { ++runs; });
    once.Run([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}
