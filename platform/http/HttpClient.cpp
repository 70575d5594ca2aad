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

size_t appendBody(char* data, size_t size, size_t count, void* target)
{
    static_cast<QByteArray*>(target)->append(data, qsizetype(size * count));
    return size * count;
}

int cancelWhenRaised(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

Response failure(CURLcode code)
{
    Response r;
    r.error = int(code);
    r.errorText = QString::fromUtf8(curl_easy_strerror(code));
    return r;
}

}  // namespace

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
    if (post) list = curl_slist_append(list, "Expect:");
    std::unique_ptr<curl_slist, ListDeleter> headerList(list);

    Response r;
    curl_easy_setopt(c, CURLOPT_URL, address.constData());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    if (limits_.connectMilliseconds > 0)
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(limits_.connectMilliseconds));
    else
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(limits_.connectSeconds));
    if (limits_.totalMilliseconds > 0)
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(limits_.totalMilliseconds));
    else
        curl_easy_setopt(c, CURLOPT_TIMEOUT, long(limits_.totalSeconds));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, verifyPeer_ ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, verifyPeer_ ? 2L : 0L);
    const QByteArray caFile = QFile::encodeName(httpTrustedCertificates());
    if (!caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &appendBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &r.body);
    if (headerList) curl_easy_setopt(c, CURLOPT_HTTPHEADER, headerList.get());
    if (cancel_) {
        if (cancel_->load()) return failure(CURLE_ABORTED_BY_CALLBACK);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &cancelWhenRaised);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel_));
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    }
    if (post) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    } else {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    }

    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) return failure(code);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
    char* type = nullptr;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) r.contentType = type;
    return r;
}

namespace {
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
