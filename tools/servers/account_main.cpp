/*
 * Hands an account server to runStandalone and exits with its result.
 */
#include "tools/servers/AccountServer.h"
#include "tools/servers/ServerMain.h"

int main(int argc, char** argv)
{
    qvserver::AccountServer server;
    return qvserver::runStandalone(server, qvserver::AccountServer::kDefaultPort, argc, argv);
}
