// A host and its base libraries as Microsoft's C++ ABI lays them out. This file is compiled for
// that ABI and includes nothing: it declares the interfaces and ids by itself, with true virtual
// destructors, so that it disagrees with the module wherever a slot or an id is wrong.

struct Guid {
    unsigned a;
    unsigned short b, c;
    unsigned char d[8];
};

constexpr Guid kUnknownId = {
    0x6DADA238, 0x8BD1, 0x4DE4, {0xA2, 0x24, 0x7D, 0x27, 0x53, 0x9D, 0xA9, 0x95}};
constexpr Guid kPluginId = {
    0xA9F4148C, 0xD5A0, 0x4E7E, {0xB6, 0x32, 0x18, 0x46, 0x40, 0x32, 0x30, 0x89}};
constexpr Guid kRunnerId = {
    0x0454FBF8, 0x88B2, 0x40C2, {0xAF, 0x7C, 0x0A, 0x53, 0x2B, 0x3E, 0xDD, 0xC8}};
constexpr Guid kModulesId = {
    0x62C4D866, 0xAC50, 0x4A39, {0xB2, 0xEC, 0xCA, 0x50, 0xE5, 0xAC, 0x94, 0xCD}};
constexpr Guid kEnvironmentId = {
    0xBE29AE26, 0xD1F3, 0x4E58, {0x84, 0x3D, 0x5D, 0x0A, 0x48, 0x5D, 0xFE, 0x24}};
constexpr Guid kSinkId = {
    0x68F7E655, 0x0361, 0x40B6, {0x88, 0x46, 0xF1, 0x40, 0x04, 0x3A, 0xA4, 0x17}};
constexpr Guid kConverterId = {
    0xAA40D0F0, 0x0DF8, 0x4E97, {0xB1, 0x42, 0x9D, 0xEF, 0x8D, 0xA7, 0xEE, 0xF6}};
constexpr Guid kResolverId = {
    0xF73595D8, 0xC098, 0x4549, {0xAD, 0xF9, 0x80, 0x42, 0xF8, 0x7A, 0xF3, 0x39}};
constexpr Guid kIdleIds[] = {
    {0x52203844, 0x735C, 0x447B, {0xAC, 0xBC, 0x73, 0x45, 0x63, 0x37, 0x67, 0x2C}},
    {0xDCBDC082, 0x7349, 0x4FB8, {0x88, 0x50, 0x35, 0x04, 0xCB, 0x47, 0x7C, 0x72}},
    {0xFC588690, 0x8589, 0x4EDA, {0xBB, 0xB4, 0x2E, 0x41, 0x96, 0x4C, 0xB5, 0x80}},
    {0x427FB576, 0xCFB6, 0x4786, {0x94, 0x0D, 0xE1, 0xD0, 0x0E, 0x55, 0x21, 0xBA}},
};

// From the test.
extern "C" {
void ForeignCheck(bool holds, const char* claim);
void ForeignNote(const wchar_t* call, const wchar_t* text, long long number);
void* ForeignBaseModule();
const wchar_t* ForeignConfigDirectory();
bool ForeignWasFreed(const void* interface_part);
}

#define CHECK(claim) ForeignCheck(claim, #claim)

// What the module offers.

struct Unknown {
    virtual int AddRef() = 0;
    virtual int Release() = 0;
    virtual int QueryInterface(const Guid& iid, void** out) = 0;
};

struct Plugin : Unknown {
    virtual ~Plugin() = 0;
    virtual int Init() = 0;
    virtual int Slot5() = 0;
    virtual int Slot6() = 0;
    virtual int Slot7() = 0;
    virtual int QueryObject(const Guid& iid, void** out) = 0;
    virtual int Slot9() = 0;
    virtual int SetOption(int id, long long value) = 0;
    virtual int Slot11() = 0;
    virtual void Slot12() = 0;
    virtual int Slot13() = 0;
};

struct RunnerBase : Unknown {
    virtual int Slot3() = 0;
    virtual int Slot4() = 0;
    virtual void Slot5() = 0;
};

struct Runner : RunnerBase {
    virtual ~Runner() = 0;
    virtual int Init() = 0;
    virtual int Slot8() = 0;
    virtual int Slot9() = 0;
    virtual int Slot10() = 0;
    virtual void Slot11() = 0;
    virtual int Collect(int task_id, const wchar_t* first, const wchar_t* second) = 0;
    virtual int Analyse(int task_id, const wchar_t* first, const wchar_t* second) = 0;
    virtual int StopCollect(int task_id) = 0;
    virtual int StopAnalyse(int task_id) = 0;
};

// What the module uses.

#define NEVER_CALLED(slot) \
    virtual void slot() { ForeignCheck(false, #slot " is never called"); }

struct BaseObject {
    virtual int AddRef() { return ++references; }
    virtual int Release() { return --references; }
    NEVER_CALLED(QueryInterface)
    int references = 0;
};

struct Modules : BaseObject {
    virtual void* FindModule(const wchar_t*) { return ForeignBaseModule(); }
};

struct Environment : BaseObject {
    NEVER_CALLED(Slot3)
    virtual const wchar_t* GetPath(unsigned, unsigned) { return ForeignConfigDirectory(); }
};

struct Sink : BaseObject {
    virtual void Open(const wchar_t* name, int zero) { ForeignNote(L"LogSink.Open", name, zero); }
    NEVER_CALLED(Slot4)
    virtual void SetLevel(unsigned level) { ForeignNote(L"LogSink.SetLevel", L"", level); }
    NEVER_CALLED(Slot6)
    virtual void Write(const wchar_t* line, int level) {
        ForeignNote(L"LogSink.Write", line, level);
    }
};

struct Converter : BaseObject {
    struct Request {
        unsigned code_page, length, capacity, zero;
        const char* source;
        wchar_t* destination;
    };
    virtual void Convert(unsigned, Request* request) {
        for (unsigned i = 0; i <= request->length; ++i)
            request->destination[i] = request->source[i];
    }
};

constexpr unsigned long long kTicks = 0x0123456789ABCDEF;
static unsigned long long Ticks() { return kTicks; }

struct Lookup {
    NEVER_CALLED(Slot0)
    NEVER_CALLED(Slot1)
    NEVER_CALLED(Slot2)
    NEVER_CALLED(Slot3)
    virtual void* Resolve(const wchar_t*, const char*) { return reinterpret_cast<void*>(Ticks); }
};

struct Resolver : Lookup, BaseObject {};

static constinit Modules g_modules;
static constinit Environment g_environment;
static constinit Sink g_sink;
static constinit Converter g_converter;
static constinit Resolver g_resolver;
static constinit BaseObject g_idle;

extern "C" int ForeignFactory(const Guid* id, void** out) {
    const auto offer = [&](const Guid& own_id, auto& object) {
        if (__builtin_memcmp(id, &own_id, sizeof(Guid)) != 0) return;
        ++object.references;
        *out = &object;
    };
    offer(kModulesId, g_modules);
    offer(kEnvironmentId, g_environment);
    offer(kSinkId, g_sink);
    offer(kConverterId, g_converter);
    offer(kResolverId, g_resolver);
    for (const Guid& idle_id : kIdleIds) offer(idle_id, g_idle);
    return 0;
}

static void DriveUnknown(Unknown* object, const Guid& own_id) {
    void* own = nullptr;
    void* root = nullptr;
    CHECK(object->AddRef() == 2);
    CHECK(object->Release() == 1);
    CHECK(object->QueryInterface(own_id, &own) == 0 && own == object);
    CHECK(object->QueryInterface(kUnknownId, &root) == 0 && root == object);
}

extern "C" void ForeignDrive(int (*create)(const Guid*, void**), unsigned long long (*ticks)()) {
    void* object = nullptr;
    CHECK(create(&kPluginId, &object) == 0);
    auto* const plugin = static_cast<Plugin*>(object);
    DriveUnknown(plugin, kPluginId);
    CHECK(plugin->Init() == 0);
    CHECK(g_sink.references == 1 && g_environment.references == 0 && g_idle.references == 4);
    CHECK(plugin->Slot5() == 0 && plugin->Slot6() == 0 && plugin->Slot7() == 0);
    CHECK(plugin->Slot9() == 0 && plugin->Slot11() == 0 && plugin->Slot13() == 0);
    plugin->Slot12();
    CHECK(plugin->SetOption(1, -1) == 0 && plugin->SetOption(2, 0) == 0);

    CHECK(plugin->QueryObject(kRunnerId, &object) == 0 && object != plugin);
    auto* const runner = static_cast<Runner*>(object);
    DriveUnknown(runner, kRunnerId);
    CHECK(runner->Slot3() == 0 && runner->Slot4() == 0);
    CHECK(runner->Slot8() == 0 && runner->Slot9() == 0 && runner->Slot10() == 0);
    runner->Slot5();
    runner->Slot11();
    CHECK(runner->Init() == 0);
    CHECK(runner->Collect(12, L"", L"") == 0);
    CHECK(runner->Analyse(13, L"", L"") == 0);
    CHECK(runner->StopCollect(14) == -1);
    CHECK(runner->StopAnalyse(15) == -1);

    CHECK(ticks() == kTicks);
    CHECK(g_converter.references == 1 && g_resolver.references == 1);

    delete runner;
    CHECK(ForeignWasFreed(runner) && !ForeignWasFreed(plugin));
    delete plugin;
    CHECK(ForeignWasFreed(plugin));
}
