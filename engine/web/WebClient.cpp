/*
 * Runs web transfers on one libcurl multi handle without blocking. Add builds an easy handle from
 * a request's settings and enters it in transfers_. Advance lets libcurl move data, which fills
 * the request's body through WriteBody, and passes finished handles to Complete, which reports to
 * the request. A Transfer owns the libcurl objects but only points at its request, so a request
 * that dies in mid-transfer must call Remove first.
 */
#include "engine/web/WebClient.h"

#include <curl/curl.h>

#include <mutex>
#include <string>

#include "engine/Engine.h"
#include "engine/web/WebRequest.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 8;  // Location answers followed per request
constexpr const char* kProtocols = "http,https";

void InitCurlOnce() {
    // curl_global_init has to come before other use of libcurl; the flag keeps it to one run
    // however many clients are built.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string TransferError(CURLcode code, const char* detail, std::size_t limit, bool tooLarge) {
    // The size limit is tested first because WriteBody stops a transfer by returning 0, which
    // libcurl reports as a plain write error; tooLarge tells the two apart.
    if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return "Response too large: more than " + std::to_string(limit) + " bytes";
    }
    std::string text = curl_easy_strerror(code);
    if (detail[0] != '\0' && text != detail) text += std::string(": ") + detail;
    return text;
}

}  // namespace

ENGINE_MODULE(WebClient, 810);

struct WebClient::Transfer {
    WebRequest* request = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first, since it still refers to the header list, which libcurl does
        // not copy.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

WebClient::WebClient(Engine& /*engine*/) {
    InitCurlOnce();
    multi_ = curl_multi_init();
}

WebClient::~WebClient() {
    for (auto& [easy, transfer] : transfers_) {
        curl_multi_remove_handle(multi_, easy);
        // With client_ cleared, the request's destructor will not call Remove on a client that is
        // gone.
        transfer->request->client_ = nullptr;
        transfer->request->Finish(0, "Request aborted: the engine stopped");
        delete transfer;
    }
    curl_multi_cleanup(multi_);
}

size_t WebClient::WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& request = *static_cast<WebRequest*>(user);
    const size_t length = size * count;
    // A body that lands exactly on the limit passes: with a limit of 10 and 8 bytes held, 2 more
    // fit, while 3 more would make 11 and are refused whole.
    if (request.body_.size() + length > request.settings_.maxResponseBytes) {
        request.tooLarge_ = true;
        return 0;  // makes libcurl stop the transfer with a write error
    }
    request.body_.append(data, length);
    return length;
}

bool WebClient::Add(WebRequest& request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = &request;
    transfer->easy = curl_easy_init();
    if (!multi_ || !transfer->easy) {
        request.Finish(0, "Request could not start: libcurl is not available");
        return false;
    }
    CURL* easy = transfer->easy;
    const WebRequestSettings& settings = request.settings_;
    curl_easy_setopt(easy, CURLOPT_URL, request.url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebClient::WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    // This stops an answer by its announced length; WriteBody counts the bytes of answers that
    // announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxResponseBytes));
    if (settings.timeoutSeconds > 0.0f) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeoutSeconds * 1000.0f));
    }
    if (request.method_ == "POST") {
        // The size has to be set before COPYPOSTFIELDS, which copies that many bytes at once;
        // without it the body would end at its first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.requestBody_.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.requestBody_.c_str());
    }
    for (const auto& [name, value] : settings.headers) {
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        request.Finish(0, "Request could not start: libcurl refused it");
        return false;
    }
    // Both entries must be in place before Advance, which may already complete the request:
    // Complete looks it up in transfers_ and clears client_.
    request.client_ = this;
    transfers_[easy] = transfer.release();
    Advance();  // start connecting now rather than at the next frame
    return true;
}

void WebClient::Remove(WebRequest& request) {
    for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
        if (it->second->request != &request) continue;
        curl_multi_remove_handle(multi_, it->first);
        delete it->second;
        transfers_.erase(it);
        break;
    }
    request.client_ = nullptr;
}

void WebClient::BeginFrame() { Advance(); }

void WebClient::Advance() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        // The message is no longer valid once its handle leaves the multi handle, so the handle
        // and result are passed on as values.
        if (message->msg == CURLMSG_DONE) Complete(message->easy_handle, message->data.result);
    }
}

void WebClient::Complete(CURL* easy, int result) {
    auto found = transfers_.find(easy);
    if (found == transfers_.end()) return;
    Transfer* transfer = found->second;
    transfers_.erase(found);
    curl_multi_remove_handle(multi_, easy);

    WebRequest& request = *transfer->request;
    long status = 0;
    // Status and error text are read before the transfer is deleted, as both live in it. A 404 is
    // still CURLE_OK to libcurl, so the status is checked separately and gives "HTTP error 404".
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    std::string error;
    const auto code = static_cast<CURLcode>(result);
    if (code != CURLE_OK) {
        error = TransferError(code, transfer->errorText, request.settings_.maxResponseBytes, request.tooLarge_);
    } else if (status >= 400) {
        error = "HTTP error " + std::to_string(status);
    }
    delete transfer;
    request.client_ = nullptr;
    request.Finish(status, std::move(error));
}

}  // namespace engine
