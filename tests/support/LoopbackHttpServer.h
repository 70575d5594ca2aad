#pragma once
// A loopback HTTP server for tests of code that talks to a server.
//
// It runs in a thread of its own (the client under test blocks its caller),
// listens on 127.0.0.1 at a free port and answers one connection at a time
// from a queue of canned replies, first in, first out; with the queue empty it
// answers 404. Every request is recorded raw (request line, header block,
// body). It stops by itself after its lifetime, and at the latest when the
// object goes. Given a certificate and its key (PEM files) it speaks https.
//
//   testsupport::LoopbackHttpServer server;
//   server.enqueue(testsupport::CannedReply::ok("2.1.0.0"));
//   client.get(server.url("/update/Kayitgecir/versiyon.txt"));
//   server.requests().at(0).path   // "/update/Kayitgecir/versiyon.txt"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

namespace testsupport {

struct CannedReply {
    QByteArray raw;       // the whole reply as sent (status line, headers, body)
    int delayMs = 0;      // wait this long after the request before answering
    bool close = false;   // drop the connection instead of answering

    static CannedReply ok(const QByteArray& body, const QByteArray& contentType = "text/plain; charset=utf-8",
                          int status = 200);
    static CannedReply delayed(const QByteArray& body, int delayMs);
    static CannedReply closed();
};

struct RecordedRequest {
    QByteArray method;
    QByteArray path;
    QByteArray headerBlock;   // the lines after the request line, raw, CR LF kept
    QByteArray body;
    // The value of the first header of that name (case-insensitive), or "".
    QByteArray header(const QByteArray& name) const;
    // Header names in the order they came.
    QList<QByteArray> headerNames() const;
};

// A self-signed certificate for 127.0.0.1 and its key (PEM files), made once
// a process with the openssl tool; empty names when that is not possible.
struct ThrowAwayCertificate {
    QString certificate;
    QString key;
};
const ThrowAwayCertificate& throwAwayCertificate();

class LoopbackHttpServer {
public:
    // Answers every request from a function instead of the queue, several
    // connections at once (a browser opens more than one). The function runs
    // on the server's thread.
    using Handler = std::function<CannedReply(const RecordedRequest&)>;

    explicit LoopbackHttpServer(int lifetimeMs = 20000, const QString& certificateFile = {},
                                const QString& keyFile = {});
    LoopbackHttpServer(Handler handler, int lifetimeMs, const QString& certificateFile = {},
                       const QString& keyFile = {});
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    quint16 port() const { return port_; }
    QString url(const QString& path) const;
    void enqueue(const CannedReply& reply);
    QList<RecordedRequest> requests() const;

private:
    class Worker;
    void serve();
    void serveWithHandler();
    bool nextReply(CannedReply& reply);
    void record(const RecordedRequest& request);

    int lifetimeMs_;
    QString certificateFile_;
    QString keyFile_;
    Handler handler_;
    quint16 port_ = 0;
    std::atomic<bool> stop_{false};
    mutable QMutex mutex_;
    QList<CannedReply> replies_;
    QList<RecordedRequest> requests_;
    QThread* thread_ = nullptr;
};

}  // namespace testsupport
