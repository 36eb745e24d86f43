/*
 * Has HttpLogin forget this listener's address; the derived parts are already destroyed by then.
 */
#include "game/host/HTTPResult.h"

#include "game/host/HttpLogin.h"

HTTPResult::~HTTPResult()
{
    HttpLogin::forgetListener(this);
}
