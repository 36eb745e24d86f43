/*
 * Serves player data standalone; the server, local to main, outlives the runStandalone call.
 */
#include "tools/servers/PlayerDataServer.h"
#include "tools/servers/ServerMain.h"

int main(int argc, char** argv)
{
    qvserver::PlayerDataServer server;
    return qvserver::runStandalone(server, qvserver::PlayerDataServer::kDefaultPort, argc, argv);
}
