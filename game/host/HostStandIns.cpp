#include "game/host/HostStandIns.h"

HostStandIns& HostStandIns::shared()
{
    static HostStandIns standIns;
    return standIns;
}
