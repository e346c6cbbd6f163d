#pragma once

#include "ISmartUnknown.h"

// The base of ITesselExport. Its slots, 3 to 5, are reserved: they read no argument and do nothing,
// and those that have a result return 0.
class INorakBase : public ISmartUnknown {
public:
    virtual int32_t Reserved3() = 0;
    virtual int32_t Reserved4() = 0;
    virtual void Reserved5() = 0;

protected:
    ~INorakBase() = default;
};
