/*
 * Counts codes awaiting an answer; sent adds one, and take refuses at zero, so the count never
 * goes negative.
 */
#include "game/host/GiftCodeRequests.h"

int& GiftCodeRequests::count()
{
    static int codes = 0;
    return codes;
}

void GiftCodeRequests::sent()
{
    ++count();
}

bool GiftCodeRequests::take()
{
    if (count() < 1) {
        return false;
    }
    --count();
    return true;
}

int GiftCodeRequests::waiting()
{
    return count();
}
