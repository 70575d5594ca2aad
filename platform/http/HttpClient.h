#pragma once
// Synchronous HTTP on libcurl: one request, one whole reply.
//
//   http::HttpClient client;
//   const http::Response r = client.get(url);
//   if (r.ok()) use(r.text());
//
// The caller's thread waits for the reply; a request never outlives its time
// limits (15 s to connect, 60 s in all unless set otherwise). https checks the
// server's certificate and host name unless a test turns that off. The reply
// body is handed back whatever the HTTP status; only a transport failure
// (no connection, time-out, a dropped connection, a refused certificate)
// counts as an error, reported as libcurl's code and its own text (and in
// Turkish words for the user by failureMessage()).
//
// The class is the seam of everything that talks to a server: code that
// needs a reply takes an HttpClient&, and tests pass one whose request()
// answers from a table or point the real one at a loopback server.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <atomic>

namespace http {

using Headers = QList<QPair<QByteArray, QByteArray>>;

struct Response {
    int error = 0;             // libcurl's result code; 0 when the exchange completed
    QString errorText;         // curl_easy_strerror of the code ("" when 0), for logs:
                               // the user is told failureMessage(error)
    long status = 0;           // HTTP status of the reply (0 when none came)
    QByteArray contentType;    // the reply's Content-Type header value
    QByteArray body;           // the whole reply body, whatever the status

    bool ok() const { return error == 0; }
    // The body decoded by the reply's declared charset (Windows-1254 when
    // none is declared).
    QString text() const;
};

// What to tell the user of a failed exchange, in Turkish and without
// libcurl's own (English) words: "sunucu bulunamadı", "sunucuya bağlanılamadı",
// "sunucu zamanında yanıt vermedi", a refused certificate, a dropped
// connection. Empty when the exchange completed, and when it was cancelled:
// a cancel the user asked for needs no message.
QString failureMessage(int curlCode);
// Its words for a server certificate that was refused.
QString certificateFailureMessage();

struct Limits {
    int connectSeconds = 15;
    int totalSeconds = 60;
    // Finer limits in milliseconds; when above 0 they stand in for the
    // whole seconds above (tests of a time-out need not wait a second).
    int connectMilliseconds = 0;
    int totalMilliseconds = 0;
};

class HttpClient {
public:
    HttpClient() = default;
    virtual ~HttpClient() = default;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void setLimits(const Limits& limits) { limits_ = limits; }
    const Limits& limits() const { return limits_; }
    // Certificate and host-name checks of https (on by default).
    void setVerifyPeer(bool verify) { verifyPeer_ = verify; }
    bool verifyPeer() const { return verifyPeer_; }
    // A flag that another thread may raise to end a running request early:
    // it then fails with CURLE_ABORTED_BY_CALLBACK within a twentieth of a
    // second, also while the server's name is still being looked up.
    // The flag must outlive the client's requests; nullptr for none.
    void setCancelFlag(const std::atomic<bool>* flag) { cancel_ = flag; }

    Response get(const QString& url, const Headers& headers = {});
    // The headers go out in the order given, after curl's own Host and
    // Content-Length; "Expect: 100-continue" is never sent.
    Response post(const QString& url, const QByteArray& body, const Headers& headers = {});

protected:
    // The one exchange; post is true for POST (body sent as is), else GET.
    virtual Response request(bool post, const QString& url, const QByteArray& body, const Headers& headers);

private:
    Limits limits_;
    bool verifyPeer_ = true;
    const std::atomic<bool>* cancel_ = nullptr;
};

// The certificates an https server's certificate must chain to, as a PEM
// file; empty (the default) for the system's store. A test's loopback server
// names its throw-away certificate here.
void setHttpTrustedCertificates(const QString& pemFile);
QString httpTrustedCertificates();

}  // namespace http
