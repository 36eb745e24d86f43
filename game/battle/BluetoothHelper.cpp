/*
 * One shared helper, created on first use and never deleted.
 */
#include "game/battle/BluetoothHelper.h"

BluetoothHelper* BluetoothHelper::share()
{
    static BluetoothHelper* helper = new BluetoothHelper();
    return helper;
}
