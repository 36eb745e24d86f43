/*
 * Runs one HTTP request from set-up to final outcome. A public request method fills m_request and
 * calls send(); the client answers through onHttpRequestCompleted(), which passes a success to the
 * delegate, sends the same request again while retries remain, or reports the last failure. Upload
 * bodies are first turned into form parts, and a form that cannot be built takes the same path of
 * retries and error without a transfer. The free functions at the end store response bodies as
 * files.
 */
#include "game/common/HTTPManager.h"

#include "engine/assets/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "game/common/FileHelpers.h"
#include "game/common/HTTPManagerDelegate.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"

#include <rapidjson/document.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

// A value that is not an object counts as lacking the member, which lets buildForm() pass "data"
// in without checking its kind.
bool textMember(const rapidjson::Value& object, const char* key, std::string& out)
{
    if (!object.IsObject() || !object.HasMember(key) || !object[key].IsString()) {
        return false;
    }
    out.assign(object[key].GetString(), object[key].GetStringLength());
    return true;
}

} // namespace

HTTPManager::HTTPManager(int retries, HTTPManagerDelegate* delegate)
    : m_retries(retries), m_delegate(delegate), m_request(new HttpRequest())
{
    VZLeakUtils::share()->addClass("HTTPManager");
}

HTTPManager::~HTTPManager()
{
    // Detaching comes before the release: a running transfer may still hold the request, and its
    // callback points at this object.
    stopRequest();
    m_request->release();
    VZLeakUtils::share()->removeClass("HTTPManager");
}

void HTTPManager::getRequest(const std::string& url, const std::string& tag)
{
    m_request->setRequestType(HttpRequest::Type::kHttpGet);
    m_request->setUrl(url);
    m_request->setTag(tag);
    m_request->setResponseCallback(this, httpresponse_selector(HTTPManager::onHttpRequestCompleted));
    send();
}

void HTTPManager::postData(const std::string& url, const std::string& body, const std::string& tag)
{
    m_request->setRequestType(HttpRequest::Type::kHttpPost);
    prepare(url, body, tag);
    send();
}

void HTTPManager::postJsonData(const std::string& url, const std::string& body, const std::string& tag)
{
    // postData() leaves the headers alone, so setting them first is enough.
    m_request->setHeaders({"Content-Type: application/json"});
    postData(url, body, tag);
}

void HTTPManager::postFileData(const std::string& url, const std::string& body, const std::string& tag)
{
    m_request->setRequestType(HttpRequest::Type::kHttpPostForm);
    m_request->setHeaders({"Content-Type: multipart/form-data"});
    prepare(url, body, tag);
    // The flag outlives this call: send() and tryAgain() both consult it, so a broken form fails
    // on the retries too.
    m_formBroken = !buildForm(body);
    send();
}

void HTTPManager::setTimeouts(float connectSeconds, float readSeconds)
{
    m_request->setTimeouts(connectSeconds, readSeconds);
}

void HTTPManager::onHttpRequestCompleted(HttpClient* client, HttpResponse* response)
{
    if (response->isSucceed()) {
        if (m_delegate) {
            // The delegate may drop the last reference to this manager here, as InAppEventManager
            // does, so no member may be touched after the call.
            m_delegate->onHttpManagerRequestCompleted(client, response);
        }
        return;
    }
    // With 3 retries the failures find m_retries at 3, 2, 1 and 0, and the fourth one reaches the
    // delegate: at most four attempts in all.
    if (m_retries > 0) {
        tryAgain(response->getHttpRequest());
        return;
    }
    if (m_delegate) {
        m_delegate->onHttpManagerRequestError(client, response);
    }
}

void HTTPManager::tryAgain(HttpRequest* request)
{
    if (m_formBroken) {
        failWithoutTransfer();
    } else {
        HttpClient::getInstance()->send(request);
    }
    --m_retries;
}

void HTTPManager::stopRequest()
{
    m_request->setResponseCallback(nullptr, nullptr);
}

void HTTPManager::prepare(const std::string& url, const std::string& body, const std::string& tag)
{
    m_request->setUrl(url);
    m_request->setRequestData(body.data(), body.size());
    m_request->setTag(tag);
    m_request->setResponseCallback(this, httpresponse_selector(HTTPManager::onHttpRequestCompleted));
}

// The fields are checked before the first part is added, so a false result leaves the form as
// clearForm() left it. "gameID" must be a JSON integer: 17 passes, while 17.5 or the text "17"
// does not.
bool HTTPManager::buildForm(const std::string& body)
{
    m_request->clearForm();
    rapidjson::Document json;
    json.Parse(body.c_str(), body.size());
    if (json.HasParseError() || !json.IsObject() || !json.HasMember("gameID") || !json["gameID"].IsInt64() ||
        !json.HasMember("data")) {
        return false;
    }
    std::string path;
    std::string session;
    std::string dateTime;
    if (!textMember(json["data"], "pathName", path) || !textMember(json, "sessionID", session) ||
        !textMember(json["data"], "uploadDateTime", dateTime)) {
        return false;
    }
    m_request->addFormText("gameID", std::to_string(json["gameID"].GetInt64()));
    m_request->addFormFile("file", path);
    m_request->addFormText("sessionID", session);
    m_request->addFormText("uploadDateTime", dateTime);
    return true;
}

void HTTPManager::send()
{
    if (m_formBroken) {
        failWithoutTransfer();
    } else {
        HttpClient::getInstance()->send(m_request);
    }
}

// A form that cannot be built is a failed attempt like any other, reported on a later frame.
void HTTPManager::failWithoutTransfer()
{
    HttpRequest* request = m_request;
    // The lambda holds the request, not this, because the manager may be destroyed before it runs;
    // the extra reference keeps the request alive until then and is dropped at the lambda's end.
    request->retain();
    engine::Director::getInstance()->performInMainThread([request] {
        HttpResponse* response = new HttpResponse(request);
        response->setErrorBuffer("the upload form cannot be built");
        request->notify(HttpClient::getInstance(), response);
        response->release();
        request->release();
    });
}

void writeFileFromRequest(HttpResponse* response, const std::string& name)
{
    std::string path = engine::FileUtils::getInstance()->getWritablePath() + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return;
    }
    Log::sharedLog()->logInfo(3, "Http Test,dump data:");
    for (char byte : *response->getResponseData()) {
        std::fputc(byte, file);
    }
    std::fclose(file);
    Log::sharedLog()->logInfo(3, "Save data to : %s", path.c_str());
}

bool isWholeBody(HttpResponse* response)
{
    const std::string length = response->getHeaderValue("Content-Length");
    char* end = nullptr;
    // strtoull skips leading blanks and accepts a sign, hence the digit test on the first
    // character; the end test rejects trailing text such as "12 bytes". An empty header would pass
    // the end test, so it is ruled out on its own, and "0" with an empty body does not count as
    // whole either.
    const unsigned long long expected = std::strtoull(length.c_str(), &end, 10);
    const std::vector<char>& body = *response->getResponseData();
    return !length.empty() && std::isdigit(static_cast<unsigned char>(length[0])) && *end == '\0' &&
        !body.empty() && expected == body.size();
}

bool storeCheckedDownload(HttpResponse* response, const std::string& name)
{
    const std::vector<char>* body = response->getResponseData();
    if (!isWholeBody(response)) {
        Log::sharedLog()->logInfo(3, "Download of %s incomplete: %lu bytes of \"%s\", not stored", name.c_str(),
                                  static_cast<unsigned long>(body->size()),
                                  response->getHeaderValue("Content-Length").c_str());
        return false;
    }
    return replaceDataFileWhole(name, body->data(), body->size());
}
