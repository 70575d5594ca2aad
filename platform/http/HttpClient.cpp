/*
 * Sends one HTTP request through libcurl and gathers the whole reply in memory. get() and post()
 * both end in the virtual request(), which makes a new handle for each call, so no connection or
 * option carries over. Without a cancel flag curl's own blocking call runs the transfer; with one,
 * a multi handle runs it in short steps and looks at the flag between them. A failed transfer
 * returns a Response that holds only the error. The certificate file is a setting of the whole
 * process, read under a mutex at each request.
 */
#include "platform/http/HttpClient.h"

#include "platform/text/Charset.h"

#include "platform/http/CurlOrtak.h"

#include <QFile>
#include <QMutex>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace http {

namespace {

using curl::EasyDeleter;
using curl::initialiseOnce;
using curl::ListDeleter;

// How often a request that may be cancelled looks at its flag while nothing
// arrives: libcurl's own progress calls come only once a second then.
constexpr int kCancelLookMilliseconds = 50;

struct MultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};

bool raised(const std::atomic<bool>* flag) { return flag && flag->load(); }

// Runs the transfer on a multi handle so that a raised flag ends it within
// kCancelLookMilliseconds, in every phase (looking up the name, connecting,
// waiting for the reply).
CURLcode performCancellable(CURL* c, const std::atomic<bool>* cancel)
{
    // Owns only the multi handle; the easy handle stays the caller's and is merely lent to it.
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), c) != CURLM_OK) return CURLE_FAILED_INIT;
    CURLcode code = CURLE_OK;
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        // Tested before the flag, so a transfer that finishes in this step counts as finished even
        // if the flag has just been raised. Its result comes only through the message queue; the
        // receive error stands when no message for this handle is found.
        if (running == 0) {
            int left = 0;
            code = CURLE_RECV_ERROR;
            while (CURLMsg* m = curl_multi_info_read(multi.get(), &left))
                if (m->msg == CURLMSG_DONE && m->easy_handle == c) code = m->data.result;
            break;
        }
        if (raised(cancel)) {
            code = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        // Sleeps until a socket has something to do or the time is up, which bounds how long a
        // raised flag goes unseen.
        if (curl_multi_poll(multi.get(), nullptr, 0, kCancelLookMilliseconds, nullptr) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
    }
    // The loop is left by break, not return, so that every way out passes here: the easy handle
    // must be detached before either handle is freed.
    curl_multi_remove_handle(multi.get(), c);
    return code;
}

size_t appendBody(char* data, size_t size, size_t count, void* target)
{
    // Called once for each piece of the body as it arrives. Returning any other count would make
    // curl end the transfer with a write error.
    static_cast<QByteArray*>(target)->append(data, qsizetype(size * count));
    return size * count;
}

int cancelWhenRaised(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A result other than 0 makes curl stop with CURLE_ABORTED_BY_CALLBACK, the same code
    // performCancellable() gives, so callers see one kind of cancel.
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

Response failure(CURLcode code)
{
    // Starts from an empty Response: a part of the body received before the failure is not handed
    // out, and the status stays 0.
    Response r;
    r.error = int(code);
    r.errorText = QString::fromUtf8(curl_easy_strerror(code));
    return r;
}

}  // namespace

QString certificateFailureMessage()
{
    return QStringLiteral("sunucunun güvenlik sertifikası doğrulanamadı");
}

QString failureMessage(int curlCode)
{
    switch (CURLcode(curlCode)) {
    case CURLE_OK:
    case CURLE_ABORTED_BY_CALLBACK: return {};
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return QStringLiteral("sunucu bulunamadı (ağ bağlantısını ve adresi denetleyin)");
    case CURLE_COULDNT_CONNECT: return QStringLiteral("sunucuya bağlanılamadı");
    case CURLE_OPERATION_TIMEDOUT: return QStringLiteral("sunucu zamanında yanıt vermedi");
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS: return certificateFailureMessage();
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE: return QStringLiteral("sunucuyla bağlantı yarıda kesildi");
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return QStringLiteral("adres geçersiz");
    default: return QStringLiteral("sunucuyla iletişim kurulamadı");
    }
}

QString Response::text() const
{
    return text::decodeWithCharset(body, QString::fromLatin1(contentType));
}

Response HttpClient::get(const QString& url, const Headers& headers)
{
    return request(false, url, {}, headers);
}

Response HttpClient::post(const QString& url, const QByteArray& body, const Headers& headers)
{
    return request(true, url, body, headers);
}

Response HttpClient::request(bool post, const QString& url, const QByteArray& body, const Headers& headers)
{
    initialiseOnce();
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return failure(CURLE_FAILED_INIT);
    CURL* c = easy.get();

    const QByteArray address = url.toUtf8();
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers) {
        // "Name:" alone would remove a header curl adds; "Name;" sends it empty.
        const QByteArray line = value.isEmpty() ? name + ';' : name + ": " + value;
        list = curl_slist_append(list, line.constData());
    }
    // A name with nothing after the colon takes out curl's own header, so a large body is not held
    // back to wait for "100 Continue".
    if (post) list = curl_slist_append(list, "Expect:");
    // curl keeps only the pointer to the list, so its owner must live until the transfer is over.
    std::unique_ptr<curl_slist, ListDeleter> headerList(list);

    Response r;
    curl_easy_setopt(c, CURLOPT_URL, address.constData());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    if (limits_.connectMilliseconds > 0)
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(limits_.connectMilliseconds));
    else
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(limits_.connectSeconds));
    // A total of 0 in both fields reaches curl as 0, which means no time limit at all; a connect
    // limit of 0 means curl's built-in one.
    if (limits_.totalMilliseconds > 0)
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(limits_.totalMilliseconds));
    else
        curl_easy_setopt(c, CURLOPT_TIMEOUT, long(limits_.totalSeconds));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, verifyPeer_ ? 1L : 0L);
    // 2 asks that the certificate name the host; 0 leaves the name unchecked.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, verifyPeer_ ? 2L : 0L);
    // Read anew for each request, so a change takes effect from the next one. Empty leaves curl's
    // default store in place.
    const QByteArray caFile = QFile::encodeName(httpTrustedCertificates());
    if (!caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &appendBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &r.body);
    if (headerList) curl_easy_setopt(c, CURLOPT_HTTPHEADER, headerList.get());
    if (cancel_) {
        // A flag raised beforehand ends the request before anything goes over the network.
        if (cancel_->load()) return failure(CURLE_ABORTED_BY_CALLBACK);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &cancelWhenRaised);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel_));
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        // A name still being looked up when the request ends is left to its
        // resolver thread instead of being waited for (up to the system's
        // resolver time-out, seconds without a network).
        curl_easy_setopt(c, CURLOPT_QUICK_EXIT, 1L);
    }
    if (post) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // curl does not copy the body, so it must stay unchanged until the transfer ends. The size
        // is given because the bytes may contain zeros, at which curl would otherwise stop
        // counting.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    } else {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    }

    const CURLcode code = cancel_ ? performCancellable(c, cancel_) : curl_easy_perform(c);
    // A reply such as 404 is no failure here: it comes through as CURLE_OK with its status and
    // body.
    if (code != CURLE_OK) return failure(code);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
    // The text belongs to the handle and dies with it, so it is copied into the Response. It is
    // null when the reply had no Content-Type.
    char* type = nullptr;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) r.contentType = type;
    return r;
}

namespace {
// Guards the path below; readers get their own copy of the string and use it after the lock is
// released.
QMutex trustMutex;
QString trusted;
}  // namespace

void setHttpTrustedCertificates(const QString& pemFile)
{
    QMutexLocker lock(&trustMutex);
    trusted = pemFile;
}

QString httpTrustedCertificates()
{
    QMutexLocker lock(&trustMutex);
    return trusted;
}

}  // namespace http
