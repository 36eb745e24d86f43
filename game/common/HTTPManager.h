#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class HttpClient;
class HttpRequest;
class HttpResponse;
} // namespace engine

class HTTPManagerDelegate;

// Carries exactly one tagged request. A failed attempt is sent again, unchanged and at once,
// while retries are left; then the delegate hears the outcome of the last attempt, once.
// Owners keep it in a dictionary of pending requests under the tag and remove it in the
// delegate operation; destroying it earlier drops the answer.
class HTTPManager : public engine::Ref {
public:
    HTTPManager(int retries, HTTPManagerDelegate* delegate);
    ~HTTPManager() override;

    void getRequest(const std::string& url, const std::string& tag);
    void postData(const std::string& url, const std::string& body, const std::string& tag);
    void postJsonData(const std::string& url, const std::string& body, const std::string& tag);
    // The body is the JSON of an upload request; it goes out as the multipart parts "gameID",
    // "file" (the file named by "data"."pathName"), "sessionID" and "uploadDateTime".
    void postFileData(const std::string& url, const std::string& body, const std::string& tag);

    // Connect and read limits in seconds for this request only (the client's own stay as they are).
    void setTimeouts(float connectSeconds, float readSeconds);

    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    void tryAgain(engine::HttpRequest* request);
    // Detaches the callback, so that a transfer still running reports to nobody.
    void stopRequest();

    int getRetries() const { return m_retries; }

private:
    void prepare(const std::string& url, const std::string& body, const std::string& tag);
    bool buildForm(const std::string& body);
    void send();
    void failWithoutTransfer();

    int m_retries;
    HTTPManagerDelegate* m_delegate;
    engine::HttpRequest* m_request;
    bool m_formBroken = false;
};

// Writes a response body into the writable directory under name.
void writeFileFromRequest(engine::HttpResponse* response, const std::string& name);
// Whether a downloaded body is complete: not empty and exactly as long as its "Content-Length"
// header (a whole decimal number) says.
bool isWholeBody(engine::HttpResponse* response);
// Stores a downloaded body in the writable directory under name when it is whole; written whole
// or not at all. False (logged, the file as it was) otherwise.
bool storeCheckedDownload(engine::HttpResponse* response, const std::string& name);
