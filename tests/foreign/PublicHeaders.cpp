// Compiled for Microsoft's C++ ABI, as a host's author would: our headers have a branch for that.

#include "IPluginC.h"
#include "ITesselExport.h"

static_assert(__has_virtual_destructor(IPluginC) && __has_virtual_destructor(ITesselExport));
