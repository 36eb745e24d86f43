// Server answers of the login, upload, gift-code and online-configuration clients. The first
// byte picks the request the answer belongs to; the rest is the body, announced whole.
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "game/host/HttpLogin.h"
#include "game/host/OnLineDataManager.h"
#include "tests/fuzz/support/FuzzInput.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    // Called for its effect alone: it makes the scratch directory and sets it on the engine before
    // a client handles the answer.
    qvfuzz::FuzzInput::directory();
    const char* const tags[] = {HttpLogin::RES_TAG_LOGIN, HttpLogin::RES_TAG_UPLOAD, OnLineDataManager::RES_TAG_CDK,
        OnLineDataManager::RES_TAG_ONLINE_COMFIG};
    engine::HttpRequest* request = engine::HttpRequest::create();
    // A first byte of 6 gives 6 % 4 = 2, the gift-code tag. The order of tags matters, because the
    // branch below sends the first two to HttpLogin and the others to OnLineDataManager.
    request->setTag(tags[data[0] % 4]);
    engine::HttpResponse* response = new engine::HttpResponse(request);
    // The length leaves out the picking byte, so an 11-byte input announces the 10 bytes that are
    // its body.
    const std::string header = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(size - 1) + "\r\n\r\n";
    response->getResponseHeader()->assign(header.begin(), header.end());
    response->getResponseData()->assign(data + 1, data + size);
    response->setSucceed(true);
    response->setResponseCode(200);
    if (data[0] % 4 < 2) {
        HttpLogin::sharedManager()->onHttpManagerRequestCompleted(nullptr, response);
    } else {
        OnLineDataManager::sharedManager()->onHttpManagerRequestCompleted(nullptr, response);
        OnLineDataManager::sharedManager()->getOnlineConfig("new_vesion_notice", "");
    }
    // The response was made with new, so this gives up the reference held here.
    response->release();
    qvfuzz::FuzzInput::done();
    return 0;
}
