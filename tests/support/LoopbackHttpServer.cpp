/*
 * Answers HTTP requests of a client in the same process from a worker thread, in one of two ways.
 * Without a handler, serve() makes blocking socket waits, takes one connection at a time and pairs
 * its request with the next queued reply. With a handler, serveWithHandler() runs a Qt event loop,
 * so connections can overlap. Both paths go through parseRequest() and record(), and end the
 * connection after one reply. The queue and the recorded requests are shared with the test's
 * thread under mutex_; stop_ is an atomic flag that both paths poll.
 */
#include "tests/support/LoopbackHttpServer.h"

#include "tests/support/Bekleme.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QMutexLocker>
#include <QProcess>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

namespace testsupport {

const ThrowAwayCertificate& throwAwayCertificate()
{
    // The static local runs the tool on the first call only, so a failure is kept too: later calls
    // get the same empty names without another try.
    static ThrowAwayCertificate made = [] {
        ThrowAwayCertificate c;
        // Static because QTemporaryDir removes its folder when destroyed, and the files must stay
        // readable for servers made later in the process.
        static QTemporaryDir dir;
        const QString cert = dir.filePath(QStringLiteral("loopback-cert.pem"));
        const QString key = dir.filePath(QStringLiteral("loopback-key.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                       "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                       "subjectAltName=IP:127.0.0.1"});
        if (openssl.waitForFinished(testsupport::kBaskaSurecBeklemesiMs) && openssl.exitCode() == 0 && QFile::exists(cert)) {
            c.certificate = cert;
            c.key = key;
        } else {
            qWarning("Loopback server: no certificate (is the openssl tool installed?)");
        }
        return c;
    }();
    return made;
}

namespace {

const QByteArray kEnd = "\r\n\r\n";

// True when `data` holds a whole request, which then fills `out`.
bool parseRequest(const QByteArray& data, RecordedRequest& out)
{
    // Callers try again with a longer buffer after false. `out` may be partly filled by then, so
    // it counts only when the result is true.
    const qsizetype headerEnd = data.indexOf(kEnd);
    if (headerEnd < 0) return false;
    const QByteArray head = data.left(headerEnd);
    const qsizetype lineEnd = head.indexOf("\r\n");
    const QList<QByteArray> parts = head.left(lineEnd < 0 ? head.size() : lineEnd).split(' ');
    out.method = parts.value(0);
    out.path = parts.value(1);
    // Cutting at the blank line took the CR LF of the last header with it; it is put back so that
    // every header line ends alike.
    out.headerBlock = lineEnd < 0 ? QByteArray() : head.mid(lineEnd + 2) + "\r\n";
    // A missing Content-Length reads as 0, which gives an empty body. With "POST /a HTTP/1.1",
    // "Content-Length: 5" and "hel" so far, headerEnd is 35, so 35 + 4 + 5 = 44 bytes are needed;
    // the 42 present give false.
    const qsizetype length = out.header("Content-Length").trimmed().toLongLong();
    if (data.size() < headerEnd + 4 + length) return false;
    out.body = data.mid(headerEnd + 4, length);
    return true;
}

// Reads one request from the socket: false when the client went away or the
// deadline passed first.
bool readRequest(QTcpSocket& socket, RecordedRequest& out, const QDeadlineTimer& deadline,
                 const std::atomic<bool>& stop)
{
    QByteArray data;
    while (!stop && !deadline.hasExpired()) {
        // Parsing comes before the state check, so a request that arrived whole just before the
        // client closed is still taken.
        if (parseRequest(data, out)) return true;
        if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0) return false;
        // Waits in slices of 50 ms, so that stop and the deadline are noticed while a client stays
        // silent.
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
        // The socket is still plain here. The serving code sets certificate and key and starts the
        // handshake once it has taken the socket from the pending queue.
        socket->setSocketDescriptor(descriptor);
        addPendingConnection(socket);
    }
};

}  // namespace

CannedReply CannedReply::ok(const QByteArray& body, const QByteArray& contentType, int status)
{
    CannedReply r;
    // Content-Length counts the bytes of the body, not characters. "Connection: close" matches the
    // serving code, which hangs up after each reply.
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
        // Splitting at LF leaves a CR at the end of each line, which trimmed() takes off. The
        // empty piece after the last LF has no colon and is skipped.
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
    // Released by the server thread once port_ is set; the constructor waits on it.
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
    // Must be set before start(): the new thread reaches `ready` through thread_.
    thread_ = worker;
    worker->start();
    // Blocks until the server listens, so port() and url() are valid as soon as the constructor
    // returns.
    worker->ready.acquire();
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler, int lifetimeMs, const QString& certificateFile,
                                       const QString& keyFile)
    : lifetimeMs_(lifetimeMs), certificateFile_(certificateFile), keyFile_(keyFile), handler_(std::move(handler))
{
    auto* worker = new Worker(this);
    thread_ = worker;
    worker->start();
    worker->ready.acquire();
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The flag must be set before the wait, or the wait would last until the lifetime runs out.
    // The thread uses this object's members, so it has to end before they are destroyed.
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
    // An empty queue is no error: serve() turns false into a 404 reply.
    if (replies_.isEmpty()) return false;
    reply = replies_.takeFirst();
    return true;
}

void LoopbackHttpServer::record(const RecordedRequest& request)
{
    QMutexLocker lock(&mutex_);
    requests_.append(request);
}

namespace {

struct TlsMaterial {
    QSslCertificate certificate;
    QSslKey key;
};

TlsMaterial loadTls(const QString& certificateFile, const QString& keyFile)
{
    TlsMaterial m;
    QFile c(certificateFile), k(keyFile);
    if (c.open(QIODevice::ReadOnly)) m.certificate = QSslCertificate(c.readAll());
    if (k.open(QIODevice::ReadOnly)) {
        const QByteArray pem = k.readAll();
        // QSslKey has to be told the algorithm and is null when the PEM does not fit it, so EC is
        // tried first and RSA second.
        m.key = QSslKey(pem, QSsl::Ec);
        if (m.key.isNull()) m.key = QSslKey(pem, QSsl::Rsa);
    }
    return m;
}

}  // namespace

void LoopbackHttpServer::serveWithHandler()
{
    Listener server;
    server.tls = !certificateFile_.isEmpty();
    const TlsMaterial tls = server.tls ? loadTls(certificateFile_, keyFile_) : TlsMaterial();
    server.listen(QHostAddress::LocalHost, 0);
    port_ = server.serverPort();

    QEventLoop loop;
    QObject::connect(&server, &QTcpServer::newConnection, &loop, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            // One buffer for each connection, shared with the lambda because a request may arrive
            // over several readyRead signals.
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                RecordedRequest request;
                if (!parseRequest(*buffer, request)) return;
                buffer->clear();
                // Recorded before the handler runs, so requests() already holds this request while
                // the handler works on it.
                record(request);
                const CannedReply reply = handler_(request);
                if (reply.close) {
                    socket->abort();
                    return;
                }
                const int delay = reply.delayMs;
                const QByteArray raw = reply.raw;
                // A timer instead of a sleep keeps the other connections served during the delay.
                // With the socket as context, the timer does nothing if the socket is deleted
                // first.
                QTimer::singleShot(delay, socket, [socket, raw] {
                    socket->write(raw);
                    socket->disconnectFromHost();
                });
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            if (server.tls) {
                auto* s = static_cast<QSslSocket*>(socket);
                s->setLocalCertificate(tls.certificate);
                s->setPrivateKey(tls.key);
                s->startServerEncryption();
            }
        }
    });
    QTimer watch;
    const QDeadlineTimer end(lifetimeMs_);
    // Setting stop_ wakes no event loop, so this timer looks at it, and at the lifetime, every 20
    // ms.
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (stop_ || end.hasExpired()) loop.quit();
    });
    watch.start(20);
    static_cast<Worker*>(thread_)->ready.release();
    loop.exec();
    server.close();
    // Sockets still open belong to the server object and go with it.
}

void LoopbackHttpServer::serve()
{
    // A handler replaces the queue altogether; replies given to enqueue() are not read on that
    // path.
    if (handler_) return serveWithHandler();
    Listener server;
    server.tls = !certificateFile_.isEmpty();
    const TlsMaterial material = server.tls ? loadTls(certificateFile_, keyFile_) : TlsMaterial();
    server.listen(QHostAddress::LocalHost, 0);
    port_ = server.serverPort();
    static_cast<Worker*>(thread_)->ready.release();

    const QDeadlineTimer end(lifetimeMs_);
    while (!stop_ && !end.hasExpired()) {
        if (!server.waitForNewConnection(50)) continue;
        // The socket is deleted at the end of each round, so every `continue` below also drops the
        // connection.
        std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
        if (!socket) continue;
        if (server.tls) {
            auto* tls = static_cast<QSslSocket*>(socket.get());
            tls->setLocalCertificate(material.certificate);
            tls->setPrivateKey(material.key);
            tls->startServerEncryption();
            if (!tls->waitForEncrypted(5000)) continue;  // the client refused the certificate
        }
        RecordedRequest request;
        if (!readRequest(*socket, request, end, stop_)) continue;
        record(request);
        CannedReply reply;
        if (!nextReply(reply)) reply = CannedReply::ok("not found", "text/plain", 404);
        // Sleeps in steps of 10 ms, so that a long delay does not hold up the destructor. A delay
        // of 0 has expired at once.
        for (QDeadlineTimer wait(reply.delayMs); !wait.hasExpired() && !stop_;) QThread::msleep(10);
        if (reply.close) {
            socket->abort();
            continue;
        }
        socket->write(reply.raw);
        // No event loop runs on this path, so the bytes are pushed out by these waits. A wait that
        // fails or takes over a second ends the loop.
        while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(1000)) {
        }
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState) socket->waitForDisconnected(1000);
    }
}

}  // namespace testsupport
