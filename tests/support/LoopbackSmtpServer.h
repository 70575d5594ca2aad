#pragma once
// A loopback SMTP server for tests of code that sends mail.
//
// It runs in a thread of its own (the sender under test blocks its caller),
// listens on 127.0.0.1 at a free port and holds one conversation at a time:
// a 220 greeting, EHLO answered with AUTH PLAIN LOGIN, AUTH → 235 (535 when
// told to refuse it), MAIL and RCPT → 250 (550 for a recipient told to be
// refused), DATA → 354, the message up to "." → 250, QUIT → 221. It records
// every command line and every message it took, and stops by itself after
// its lifetime, and at the latest when the object goes.
//
//   testsupport::LoopbackSmtpServer server;
//   server.refuseRecipient("yok@example.com");
//   sender.send(message with server = server.address());
//   server.commands()   // "EHLO …", "MAIL FROM:<…>", "RCPT TO:<…>", …
//   server.messages()   // what came after DATA, dot-stuffing undone

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QThread>

#include <atomic>

namespace testsupport {

// The decoded (base64) body of the MIME part of `message` whose headers hold
// `marker`; empty when there is no such part.
QByteArray mimePartBody(const QByteArray& message, const QByteArray& marker);

class LoopbackSmtpServer {
public:
    explicit LoopbackSmtpServer(int lifetimeMs = 20000);
    ~LoopbackSmtpServer();
    LoopbackSmtpServer(const LoopbackSmtpServer&) = delete;
    LoopbackSmtpServer& operator=(const LoopbackSmtpServer&) = delete;

    quint16 port() const { return port_; }
    // "127.0.0.1:<port>", as the server setting of a sender.
    QString address() const;

    // RCPT TO for this address (case-insensitive) gets 550.
    void refuseRecipient(const QByteArray& address);
    // AUTH gets 535.
    void refuseAuth();

    QList<QByteArray> commands() const;
    QList<QByteArray> messages() const;
    // The commands that begin with `verb` (e.g. "RCPT"), case-insensitive.
    QList<QByteArray> commands(const QByteArray& verb) const;

private:
    class Worker;
    void serve();
    QByteArray answer(const QByteArray& line, bool& inData, bool& quit);

    int lifetimeMs_;
    quint16 port_ = 0;
    std::atomic<bool> stop_{false};
    mutable QMutex mutex_;
    QSet<QByteArray> refused_;
    bool refuseAuth_ = false;
    int authLinesDue_ = 0;
    QList<QByteArray> commands_;
    QList<QByteArray> messages_;
    QThread* thread_ = nullptr;
};

}  // namespace testsupport
