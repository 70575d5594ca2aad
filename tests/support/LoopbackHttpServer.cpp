#include "tests/support/LoopbackHttpServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QMutexLocker>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

namespace testsupport {

namespace {

const QByteArray kEnd = "\r\n\r\n";

// Reads one request from the socket: false when the client went away or the
// deadline passed first.
bool readRequest(QTcpSocket& socket, RecordedRequest& out, const QDeadlineTimer& deadline,
                 const std::atomic<bool>& stop)
{
    QByteArray data;
    qsizetype headerEnd = -1;
    qsizetype length = 0;
    while (!stop && !deadline.hasExpired()) {
        if (headerEnd < 0) {
            headerEnd = data.indexOf(kEnd);
            if (headerEnd >= 0) {
                const QByteArray head = data.left(headerEnd);
                const qsizetype lineEnd = head.indexOf("\r\n");
                const QList<QByteArray> parts = head.left(lineEnd < 0 ? head.size() : lineEnd).split(' ');
                out.method = parts.value(0);
                out.path = parts.value(1);
                out.headerBlock = lineEnd < 0 ? QByteArray() : head.mid(lineEnd + 2) + "\r\n";
                length = out.header("Content-Length").trimmed().toLongLong();
            }
        }
        if (headerEnd >= 0 && data.size() >= headerEnd + 4 + length) {
            out.body = data.mid(headerEnd + 4, length);
            return true;
        }
        if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0) return false;
        socket.waitForReadyRead(50);
        data += socket.readAll();
    }
    return false;
}

// Accepts connections as TLS sockets when it has a certificate.
class Listener : public QTcpServer {
public:
    bool tls = false;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        if (!tls) return QTcpServer::incomingConnection(descriptor);
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        addPendingConnection(socket);
    }
};

}  // namespace

CannedReply CannedReply::ok(const QByteArray& body, const QByteArray& contentType, int status)
{
    CannedReply r;
    r.raw = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Status") +
            "\r\nContent-Type: " + contentType + "\r\nContent-Length: " + QByteArray::number(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body;
    return r;
}

CannedReply CannedReply::delayed(const QByteArray& body, int delayMs)
{
    CannedReply r = ok(body);
    r.delayMs = delayMs;
    return r;
}

CannedReply CannedReply::closed()
{
    CannedReply r;
    r.close = true;
    return r;
}

QByteArray RecordedRequest::header(const QByteArray& name) const
{
    for (const QByteArray& line : headerBlock.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

QList<QByteArray> RecordedRequest::headerNames() const
{
    QList<QByteArray> names;
    for (const QByteArray& line : headerBlock.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0) names << line.left(colon).trimmed();
    }
    return names;
}

class LoopbackHttpServer::Worker : public QThread {
public:
    explicit Worker(LoopbackHttpServer* owner) : owner_(owner) {}
    QSemaphore ready;

protected:
    void run() override { owner_->serve(); }

private:
    LoopbackHttpServer* owner_;
};

LoopbackHttpServer::LoopbackHttpServer(int lifetimeMs, const QString& certificateFile, const QString& keyFile)
    : lifetimeMs_(lifetimeMs), certificateFile_(certificateFile), keyFile_(keyFile)
{
    auto* worker = new Worker(this);
    thread_ = worker;
    worker->start();
    worker->ready.acquire();
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    stop_ = true;
    thread_->wait();
    delete thread_;
}

QString LoopbackHttpServer::url(const QString& path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(certificateFile_.isEmpty() ? QStringLiteral("http") : QStringLiteral("https"))
        .arg(port_)
        .arg(path);
}

void LoopbackHttpServer::enqueue(const CannedReply& reply)
{
    QMutexLocker lock(&mutex_);
    replies_.append(reply);
}

QList<RecordedRequest> LoopbackHttpServer::requests() const
{
    QMutexLocker lock(&mutex_);
    return requests_;
}

bool LoopbackHttpServer::nextReply(CannedReply& reply)
{
    QMutexLocker lock(&mutex_);
    if (replies_.isEmpty()) return false;
    reply = replies_.takeFirst();
    return true;
}

void LoopbackHttpServer::record(const RecordedRequest& request)
{
    QMutexLocker lock(&mutex_);
    requests_.append(request);
}

void LoopbackHttpServer::serve()
{
    Listener server;
    server.tls = !certificateFile_.isEmpty();
    QSslCertificate certificate;
    QSslKey key;
    if (server.tls) {
        QFile c(certificateFile_), k(keyFile_);
        if (c.open(QIODevice::ReadOnly)) certificate = QSslCertificate(c.readAll());
        if (k.open(QIODevice::ReadOnly)) {
            const QByteArray pem = k.readAll();
            key = QSslKey(pem, QSsl::Ec);
            if (key.isNull()) key = QSslKey(pem, QSsl::Rsa);
        }
    }
    server.listen(QHostAddress::LocalHost, 0);
    port_ = server.serverPort();
    static_cast<Worker*>(thread_)->ready.release();

    const QDeadlineTimer end(lifetimeMs_);
    while (!stop_ && !end.hasExpired()) {
        if (!server.waitForNewConnection(50)) continue;
        std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
        if (!socket) continue;
        if (server.tls) {
            auto* tls = static_cast<QSslSocket*>(socket.get());
            tls->setLocalCertificate(certificate);
            tls->setPrivateKey(key);
            tls->startServerEncryption();
            if (!tls->waitForEncrypted(5000)) continue;  // the client refused the certificate
        }
        RecordedRequest request;
        if (!readRequest(*socket, request, end, stop_)) continue;
        record(request);
        CannedReply reply;
        if (!nextReply(reply)) reply = CannedReply::ok("not found", "text/plain", 404);
        for (QDeadlineTimer wait(reply.delayMs); !wait.hasExpired() && !stop_;) QThread::msleep(10);
        if (reply.close) {
            socket->abort();
            continue;
        }
        socket->write(reply.raw);
        while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(1000)) {
        }
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState) socket->waitForDisconnected(1000);
    }
}

}  // namespace testsupport
