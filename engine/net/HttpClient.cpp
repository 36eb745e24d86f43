/*
 * Runs HTTP transfers through libcurl on one worker thread and hands the results back to the main
 * thread. send() copies a request into a Job and queues it; workerLoop() takes jobs in order, lets
 * a Transfer fill in the result fields, and posts deliver() to the main thread, which builds the
 * response and notifies the request. The mutex guards the queue, and the worker sleeps on m_wake
 * while it is empty. A Job owns one reference to its request from send() until the Job is
 * destroyed. shutdown() ends the worker, and the next send() starts another.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Director.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <curl/curl.h>

#include <fstream>

namespace engine {

// What the worker needs of a request, copied on the main thread when it is sent, so that the
// worker never touches the reference-counted request itself.
struct HttpClient::Job {
    HttpRequest* request = nullptr;
    HttpRequest::Type type = HttpRequest::Type::kHttpUnknown;
    std::string url;
    std::vector<char> data;
    std::vector<std::string> headers;
    std::vector<HttpRequest::FormPart> form;
    long connectTimeoutMs = 0;
    long readTimeoutMs = 0;

    bool succeeded = false;
    long code = -1;
    std::vector<char> header;
    std::vector<char> body;
    std::string error;

    // Jobs are created and destroyed on the main thread, which alone touches reference counts.
    ~Job()
    {
        request->release();
    }
};

namespace {

// Serves as both body and header callback. curl may call it many times per transfer, so it
// appends, and it must return the full byte count because curl treats any other value as a write
// error and aborts.
size_t appendBytes(char* data, size_t size, size_t count, void* target)
{
    auto* bytes = static_cast<std::vector<char>*>(target);
    bytes->insert(bytes->end(), data, data + size * count);
    return size * count;
}

bool startsWithNoCase(const std::string& text, const std::string& prefix)
{
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        // The casts matter because tolower is undefined for negative char values, which bytes
        // above 127 can be.
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

// One curl transfer for one job: it owns the easy handle, header list and form, and frees them
// when it goes out of scope. The job must outlive it, since curl is given pointers into the job's
// buffers.
class Transfer {
public:
    explicit Transfer(HttpClient::Job& job) : m_job(job), m_curl(curl_easy_init()) {}
    ~Transfer()
    {
        curl_slist_free_all(m_headers);
        curl_mime_free(m_mime);
        curl_easy_cleanup(m_curl);
    }

    void run()
    {
        if (!m_curl) {
            m_job.error = "cannot start a transfer";
            return;
        }
        if (!configure()) {
            return;
        }
        CURLcode result = curl_easy_perform(m_curl);
        long code = 0;
        curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &code);
        // The code stays -1 when no status line arrived, as after a failed connection.
        m_job.code = code > 0 ? code : -1;
        if (result != CURLE_OK) {
            // curl's detailed message is preferred; the generic text for the result code stands in
            // when the buffer is empty.
            m_job.error = m_errorBuffer[0] ? m_errorBuffer : curl_easy_strerror(result);
            return;
        }
        // Only 200 counts as success. A 404 ends with succeeded false, code 404 and an empty
        // error, and since curl does not follow redirects by default, a 302 is reported as it is.
        // A transfer that breaks off midway can have code 200 and still have failed above.
        m_job.succeeded = code == 200;
    }

private:
    bool configure()
    {
        curl_easy_setopt(m_curl, CURLOPT_URL, m_job.url.c_str());
        curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps curl from using signals for its timeouts, which is needed off the main thread.
        curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT_MS, m_job.connectTimeoutMs);
        // This limit covers the whole transfer, connecting included, so it also caps a longer
        // connect timeout.
        curl_easy_setopt(m_curl, CURLOPT_TIMEOUT_MS, m_job.readTimeoutMs);
        curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, m_errorBuffer);
        curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, appendBytes);
        curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &m_job.body);
        curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, appendBytes);
        curl_easy_setopt(m_curl, CURLOPT_HEADERDATA, &m_job.header);
        if (!configureMethod()) {
            return false;
        }
        configureHeaders();
        curl_easy_setopt(m_curl, CURLOPT_HTTPHEADER, m_headers);
        return true;
    }

    bool configureMethod()
    {
        switch (m_job.type) {
        case HttpRequest::Type::kHttpGet:
            curl_easy_setopt(m_curl, CURLOPT_HTTPGET, 1L);
            return true;
        case HttpRequest::Type::kHttpPost:
            setBody();
            return true;
        case HttpRequest::Type::kHttpPut:
            // Changes only the verb; setBody() still uses curl's POST handling to send the bytes.
            curl_easy_setopt(m_curl, CURLOPT_CUSTOMREQUEST, "PUT");
            setBody();
            return true;
        case HttpRequest::Type::kHttpDelete:
            curl_easy_setopt(m_curl, CURLOPT_CUSTOMREQUEST, "DELETE");
            // Without data the DELETE goes out with no body.
            if (!m_job.data.empty()) {
                setBody();
            }
            return true;
        case HttpRequest::Type::kHttpPostForm:
            return buildForm();
        case HttpRequest::Type::kHttpUnknown:
            break;
        }
        m_job.error = "request type not set";
        return false;
    }

    void setBody()
    {
        curl_easy_setopt(m_curl, CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes. curl does not copy the data, so
        // m_job.data must stay unchanged until the transfer ends.
        curl_easy_setopt(m_curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(m_job.data.size()));
        curl_easy_setopt(m_curl, CURLOPT_POSTFIELDS, m_job.data.data());
    }

    bool buildForm()
    {
        m_mime = curl_mime_init(m_curl);
        for (const HttpRequest::FormPart& part : m_job.form) {
            curl_mimepart* field = curl_mime_addpart(m_mime);
            curl_mime_name(field, part.name.c_str());
            if (!part.isFile) {
                curl_mime_data(field, part.value.c_str(), part.value.size());
            } else if (!std::ifstream(part.value, std::ios::binary) ||
                curl_mime_filedata(field, part.value.c_str()) != CURLE_OK) {
                m_job.error = "form file cannot be read: " + part.value;
                return false;
            }
        }
        curl_easy_setopt(m_curl, CURLOPT_MIMEPOST, m_mime);
        return true;
    }

    // A form's content type carries the boundary, so curl writes it; a caller's is dropped.
    void configureHeaders()
    {
        bool form = m_job.type == HttpRequest::Type::kHttpPostForm;
        for (const std::string& header : m_job.headers) {
            if (!(form && startsWithNoCase(header, "content-type:"))) {
                m_headers = curl_slist_append(m_headers, header.c_str());
            }
        }
        if (form) {
            // A header name with nothing after the colon removes that header, so curl does not
            // wait for a "100 Continue" before it sends the form.
            m_headers = curl_slist_append(m_headers, "Expect:");
        }
    }

    HttpClient::Job& m_job;
    CURL* m_curl;
    curl_slist* m_headers = nullptr;
    curl_mime* m_mime = nullptr;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
};

// Runs on the main thread. The job keeps the request alive through the callback, and moving the
// buffers out avoids a copy, as a job is delivered once.
void deliver(const std::shared_ptr<HttpClient::Job>& job)
{
    auto* response = new HttpResponse(job->request);
    response->setSucceed(job->succeeded);
    response->setResponseCode(job->code);
    response->setErrorBuffer(job->error);
    *response->getResponseHeader() = std::move(job->header);
    *response->getResponseData() = std::move(job->body);
    job->request->notify(HttpClient::getInstance(), response);
    // A callback that wants the response for longer must retain it.
    response->release();
}

} // namespace

HttpClient* HttpClient::getInstance()
{
    // Never deleted, so no destructor meets a thread that is still joinable at exit, which would
    // terminate the program.
    static HttpClient* instance = new HttpClient();
    return instance;
}

HttpClient::HttpClient()
{
    // Runs once, before any worker exists, because the constructor is reached only through
    // getInstance().
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

void HttpClient::send(HttpRequest* request)
{
    if (!request) {
        return;
    }
    // Balanced by the release in ~Job().
    request->retain();
    auto job = std::make_shared<Job>();
    job->request = request;
    job->type = request->getRequestType();
    job->url = request->getUrl();
    job->data = request->getRequestData();
    job->headers = request->getHeaders();
    job->form = request->getForm();
    // A limit of 0 or less falls back to the client's: a request with 0 and a client value of 30
    // gives 30000 ms. Both are fixed here, so later setter calls do not affect a queued job.
    const float connect = request->getTimeoutForConnect() > 0 ? request->getTimeoutForConnect() : m_connectTimeout;
    const float read = request->getTimeoutForRead() > 0 ? request->getTimeoutForRead() : m_readTimeout;
    job->connectTimeoutMs = static_cast<long>(connect * 1000.0f);
    job->readTimeoutMs = static_cast<long>(read * 1000.0f);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
        ++m_pending;
    }
    startWorker();
    m_wake.notify_one();
}

void HttpClient::startWorker()
{
    // The thread stays joinable until shutdown() joins it, so at most one worker exists. With none
    // running, m_stopping can be reset without the lock.
    if (!m_worker.joinable()) {
        m_stopping = false;
        m_worker = std::thread(&HttpClient::workerLoop, this);
    }
}

void HttpClient::workerLoop()
{
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The predicate covers spurious wake-ups and a job that was queued before the wait
            // began.
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            // Checked before the queue, so stopping wins over waiting jobs.
            if (m_stopping) {
                return;
            }
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Runs outside the lock, so send() can queue more during a long transfer.
        Transfer(*job).run();
        // The job (and with it the request's reference) is released on the main thread, after
        // the callback, or when the queue is cleared without running.
        Director::getInstance()->performInMainThread([done = std::move(job)] { deliver(done); });
        // Lowered only after the hand-over, so a count of zero means no result is still on its way
        // to the main thread's queue.
        --m_pending;
    }
}

void HttpClient::shutdown()
{
    // Declared outside the locked block so that the dropped jobs release their requests on the
    // calling thread, after the lock is gone and the worker has been joined.
    std::deque<std::shared_ptr<Job>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        dropped.swap(m_jobs);
        // With one job running and two queued, the count goes from 3 to 1; the worker takes off
        // the last one itself.
        m_pending -= static_cast<int>(dropped.size());
    }
    m_wake.notify_all();
    if (m_worker.joinable()) {
        // Blocks until the running transfer ends, which can take up to its timeout.
        m_worker.join();
    }
}

} // namespace engine
