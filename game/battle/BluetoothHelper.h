#pragma once

#include "engine/base/Ref.h"

// Temporary stand-in until the co-op link exists: the flags the root scene reads and writes.
class BluetoothHelper : public engine::Ref {
public:
    static BluetoothHelper* share();

    virtual bool getConnectBluetooth() const { return m_connect; }
    virtual void setConnectBluetooth(bool connect) { m_connect = connect; }
    virtual bool getClientStart() const { return m_clientStart; }
    virtual void setClientStart(bool started) { m_clientStart = started; }
    // Whether this device runs the co-op battle (the host's side of the link).
    virtual bool getIsHost() const { return m_host; }
    virtual void setIsHost(bool host) { m_host = host; }
    void setBlueHostLoadComplete(bool complete) { m_hostLoaded = complete; }
    bool getBlueHostLoadComplete() const { return m_hostLoaded; }
    void clientstartedGame() { m_clientStart = true; }

private:
    BluetoothHelper() = default;

    bool m_connect = false;
    bool m_clientStart = false;
    bool m_host = false;
    bool m_hostLoaded = false;
};
