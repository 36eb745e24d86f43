/*
 * Runs the analytics server as its own process, passing its default port.
 */
#include "tools/servers/AnalyticsServer.h"
#include "tools/servers/ServerMain.h"

int main(int argc, char** argv)
{
    qvserver::AnalyticsServer server;
    return qvserver::runStandalone(server, qvserver::AnalyticsServer::kDefaultPort, argc, argv);
}
