/*
 * Plays the server side of an SMTP conversation on a worker thread and keeps what the client sent.
 * serve() owns the sockets: it cuts the incoming bytes into lines, gathers message text itself and
 * gives every other line to answer(). answer() picks the reply and reports through its flags when
 * serve() must switch to message text, start TLS or hang up. Records and refusal settings are
 * shared with the test's thread under mutex_. Refusals should be set before the client sends the
 * command concerned, since each line is judged when it arrives.
 */
#include "tests/support/LoopbackSmtpServer.h"

#include "platform/http/SmtpSender.h"
#include "tests/support/LoopbackHttpServer.h"

#include <QDeadlineTimer>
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

#include <memory>

namespace testsupport {

QByteArray mimePartBody(const QByteArray& message, const QByteArray& marker)
{
    // Searches from the marker for the blank line that ends the part's headers, then for the next
    // boundary. In "X-M: a", a blank line, "SGk=" and "--b", the marker "X-M" is at 0, the body
    // runs from 10 to 14, and the result is "Hi". Line breaks inside the base64 text are skipped
    // by the decoder.
    const qsizetype at = message.indexOf(marker);
    if (at < 0) return {};
    const qsizetype bodyStart = message.indexOf("\r\n\r\n", at) + 4;
    const qsizetype bodyEnd = message.indexOf("\r\n--", bodyStart);
    return QByteArray::fromBase64(message.mid(bodyStart, bodyEnd - bodyStart));
}

namespace {

// Hands out every connection as a TLS-capable socket, plain until STARTTLS.
class Listener : public QTcpServer {
protected:
    void incomingConnection(qintptr descriptor) override
    {
        // A QSslSocket works as a plain socket until encryption is started, so one object serves
        // the conversation before and after STARTTLS.
        auto* socket = new QSslSocket(this);
        if (socket->setSocketDescriptor(descriptor))
            addPendingConnection(socket);
        else
            delete socket;
    }
};

}  // namespace

class LoopbackSmtpServer::Worker : public QThread {
public:
    explicit Worker(LoopbackSmtpServer* owner) : owner_(owner) {}
    QSemaphore ready;

protected:
    void run() override { owner_->serve(); }

private:
    LoopbackSmtpServer* owner_;
};

LoopbackSmtpServer::LoopbackSmtpServer(int lifetimeMs, Encryption encryption)
    : lifetimeMs_(lifetimeMs), encryption_(encryption)
{
    // Done before the thread starts, because answer() and serve() read the file names there. With
    // no encryption, or when no certificate could be made, the name stays empty and STARTTLS is
    // not offered.
    if (encryption_ == Encryption::StartTls) {
        certificateFile_ = throwAwayCertificate().certificate;
        keyFile_ = throwAwayCertificate().key;
        http::setSmtpTrustedCertificates(certificateFile_);
    }
    auto* worker = new Worker(this);
    thread_ = worker;
    worker->start();
    // Waits until port_ is set, so address() is valid right after construction.
    worker->ready.acquire();
}

LoopbackSmtpServer::~LoopbackSmtpServer()
{
    stop_ = true;
    thread_->wait();
    delete thread_;
    // The trust setting belongs to the whole process. It is cleared only while it still names this
    // server's certificate, so a different one set in the meantime stays.
    if (!certificateFile_.isEmpty() && http::smtpTrustedCertificates() == certificateFile_)
        http::setSmtpTrustedCertificates(QString());
}

QString LoopbackSmtpServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port_);
}

void LoopbackSmtpServer::refuseRecipient(const QByteArray& address)
{
    QMutexLocker lock(&mutex_);
    // Stored in lower case; answer() lowers the address of RCPT TO in the same way before it looks
    // it up.
    refused_.insert(address.toLower());
}

void LoopbackSmtpServer::refuseAuth()
{
    QMutexLocker lock(&mutex_);
    refuseAuth_ = true;
}

QList<QByteArray> LoopbackSmtpServer::commands() const
{
    QMutexLocker lock(&mutex_);
    return commands_;
}

QList<QByteArray> LoopbackSmtpServer::commandsInClear() const
{
    QMutexLocker lock(&mutex_);
    return commandsInClear_;
}

QByteArray LoopbackSmtpServer::bytesInClear() const
{
    QMutexLocker lock(&mutex_);
    return bytesInClear_;
}

QList<QByteArray> LoopbackSmtpServer::messages() const
{
    QMutexLocker lock(&mutex_);
    return messages_;
}

QList<QByteArray> LoopbackSmtpServer::commands(const QByteArray& verb) const
{
    QList<QByteArray> out;
    // Takes no lock of its own: commands() locks mutex_, which is not recursive, and returns a
    // copy to walk through.
    for (const QByteArray& c : commands())
        if (c.toUpper().startsWith(verb.toUpper())) out << c;
    return out;
}

QByteArray LoopbackSmtpServer::answer(const QByteArray& line, bool encrypted, bool& inData, bool& quit,
                                      bool& startTls)
{
    // Held for the whole call, so nothing in here may call the public getters, which lock the same
    // mutex.
    QMutexLocker lock(&mutex_);
    // Comes before the AUTH check, so the client's answers in the AUTH dialogue are recorded as
    // well.
    commands_ << line;
    if (!encrypted)
        commandsInClear_ << line;
    // Offered only while the connection is plain: an EHLO repeated after the handshake no longer
    // lists STARTTLS, and a second STARTTLS gets 502.
    const bool offerTls = !encrypted && !certificateFile_.isEmpty();
    const QByteArray authDone =
        refuseAuth_ ? "535 5.7.8 Authentication credentials invalid\r\n" : "235 2.7.0 Authentication successful\r\n";
    // authLinesDue_ counts the client lines still to come. A bare AUTH LOGIN sets it to 2: the
    // first line lowers it to 1 and gets the second prompt, the next lowers it to 0 and gets the
    // verdict. A bare AUTH PLAIN starts at 1 and gets the verdict after one line.
    if (authLinesDue_ > 0) {   // a line of the AUTH dialogue, not a command
        --authLinesDue_;
        if (authLinesDue_ == 1) return "334 UGFzc3dvcmQ6\r\n";
        return authDone;
    }
    const QByteArray upper = line.toUpper();
    // In a reply of several lines, "250-" announces another line and "250 " marks the last, so the
    // 8BITMIME line has to stay at the end.
    if (upper.startsWith("EHLO"))
        return QByteArray("250-loopback\r\n") + (offerTls ? "250-STARTTLS\r\n" : "")
             + "250-AUTH PLAIN LOGIN\r\n250 8BITMIME\r\n";
    if (upper == "STARTTLS") {
        if (!offerTls) return "502 5.5.1 STARTTLS not offered\r\n";
        startTls = true;
        return "220 2.0.0 Ready to start TLS\r\n";
    }
    if (upper.startsWith("HELO")) return "250 loopback\r\n";
    if (upper.startsWith("AUTH")) {
        const QList<QByteArray> words = line.simplified().split(' ');
        const bool login = words.value(1).toUpper() == "LOGIN";
        if (words.size() > 2) {   // the first answer came with the command
            // AUTH PLAIN with its data on the same line is complete; AUTH LOGIN with its first
            // answer still owes one line.
            if (!login) return authDone;
            authLinesDue_ = 1;
            return "334 UGFzc3dvcmQ6\r\n";
        }
        authLinesDue_ = login ? 2 : 1;
        return login ? "334 VXNlcm5hbWU6\r\n" : "334 \r\n";
    }
    if (upper.startsWith("MAIL FROM:")) return "250 2.1.0 Ok\r\n";
    if (upper.startsWith("RCPT TO:")) {
        QByteArray address = line.mid(8).trimmed();
        const qsizetype close = address.indexOf('>');
        if (address.startsWith('<') && close > 0) address = address.mid(1, close - 1);
        if (refused_.contains(address.toLower()))
            return "550 5.1.1 <" + address + ">: Recipient address rejected\r\n";
        return "250 2.1.5 Ok\r\n";
    }
    if (upper == "DATA") {
        inData = true;
        return "354 End data with <CR><LF>.<CR><LF>\r\n";
    }
    if (upper == "QUIT") {
        quit = true;
        return "221 2.0.0 Bye\r\n";
    }
    if (upper == "RSET" || upper == "NOOP") return "250 2.0.0 Ok\r\n";
    return "502 5.5.2 Command not recognized\r\n";
}

void LoopbackSmtpServer::serve()
{
    Listener server;
    server.listen(QHostAddress::LocalHost, 0);
    port_ = server.serverPort();
    static_cast<Worker*>(thread_)->ready.release();

    const QDeadlineTimer end(lifetimeMs_);
    while (!stop_ && !end.hasExpired()) {
        if (!server.waitForNewConnection(50)) continue;
        std::unique_ptr<QSslSocket> socket(static_cast<QSslSocket*>(server.nextPendingConnection()));
        if (!socket) continue;
        socket->write("220 loopback ESMTP\r\n");
        QByteArray buffer, message;
        bool inData = false, quit = false;
        while (!quit && !stop_ && !end.hasExpired()) {
            if (socket->state() != QAbstractSocket::ConnectedState && socket->bytesAvailable() == 0) break;
            socket->waitForReadyRead(50);
            const QByteArray got = socket->readAll();
            // Kept as raw bytes, before any splitting, so message text and unfinished lines sent
            // without TLS are included too.
            if (!socket->isEncrypted() && !got.isEmpty()) {
                QMutexLocker lock(&mutex_);
                bytesInClear_ += got;
            }
            buffer += got;
            qsizetype eol;
            // One read may hold several lines or only part of one. Whole lines are handled in
            // turn, and the rest stays in the buffer until more arrives. Lines after QUIT are
            // ignored.
            while (!quit && (eol = buffer.indexOf("\r\n")) >= 0) {
                QByteArray line = buffer.left(eol);
                buffer.remove(0, eol + 2);
                if (inData) {
                    // The end mark is tested before dot-stuffing is undone; otherwise a stuffed
                    // line ".." would become "." and end the message early.
                    if (line == ".") {
                        inData = false;
                        {
                            QMutexLocker lock(&mutex_);
                            messages_ << message;
                        }
                        message.clear();
                        socket->write("250 2.0.0 Ok: queued\r\n");
                    } else {
                        if (line.startsWith('.')) line.remove(0, 1);
                        message += line + "\r\n";
                    }
                    // Message text never reaches answer(), so a line such as "QUIT" in a mail is
                    // not taken for a command.
                    continue;
                }
                bool startTls = false;
                socket->write(answer(line, socket->isEncrypted(), inData, quit, startTls));
                if (startTls) {
                    // The 220 reply has to leave in clear before encryption starts, as the client
                    // waits for it before it begins the handshake.
                    while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(1000)) {
                    }
                    buffer.clear();   // nothing sent before the handshake counts after it
                    QFile c(certificateFile_), k(keyFile_);
                    c.open(QIODevice::ReadOnly);
                    k.open(QIODevice::ReadOnly);
                    socket->setLocalCertificate(QSslCertificate(c.readAll()));
                    // The key is read as EC because throwAwayCertificate() makes one on a
                    // prime256v1 curve.
                    socket->setPrivateKey(QSslKey(k.readAll(), QSsl::Ec));
                    socket->startServerEncryption();
                    if (!socket->waitForEncrypted(5000)) quit = true;
                    // Leaves only the line loop; the outer loop goes on reading, now through TLS,
                    // or ends if the handshake failed.
                    break;
                }
            }
            socket->flush();
        }
        // Lets the last reply, such as the 221 to QUIT, go out before the connection is closed.
        while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(1000)) {
        }
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState) socket->waitForDisconnected(1000);
    }
}

}  // namespace testsupport
