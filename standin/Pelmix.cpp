// Stands in for Pelmix.x64.dll: one idle object.

#include "Standin.h"

static CStandin g_object(L"PelmixObject");

int32_t CreateZelObject(const GUID* id, void** out) {
    return *id == IID_PelmixObject ? g_object.Deliver(out) : E_NOINTERFACE;
}
