#pragma once

// Sees every call that a stand-in base library gets, as a text such as "LogSink.SetLevel(3)", on
// the caller's thread. Answering false makes the call come to nothing: no object, no answer.
using Observer = bool (*)(const wchar_t* call);

// Exported by each stand-in base library.
extern "C" void SetObserver(Observer observer);
