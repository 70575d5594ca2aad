#pragma once
// A loopback SMTP server for tests of code that sends mail.
//
// It runs in a thread of its own (the sender under test blocks its caller),
// listens on 127.0.0.1 at a free port and holds one conversation at a time:
// a 220 greeting, EHLO answered with STARTTLS and AUTH PLAIN LOGIN, STARTTLS
// → 220 and TLS with a throw-away certificate made at start (the mail
// senders of this process trust it while the server lives; a server told
// to offer no encryption leaves STARTTLS out), AUTH → 235 (535 when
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
    enum class Encryption { StartTls, None };
    // The lifetime only bounds a server whose test forgot it; the destructor
    // stops it at once. A test that lives next to the server for a whole
    // walk (import, roll-over, backup, then mail) took over 20 s on a busy
    // machine and found the server gone, so the default is generous.
    explicit LoopbackSmtpServer(int lifetimeMs = 600000, Encryption encryption = Encryption::StartTls);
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
    // The command lines that came before the connection turned to TLS.
    QList<QByteArray> commandsInClear() const;
    // Every byte the client sent before TLS, for looking for a secret.
    QByteArray bytesInClear() const;
    QList<QByteArray> messages() const;
    // The commands that begin with `verb` (e.g. "RCPT"), case-insensitive.
    QList<QByteArray> commands(const QByteArray& verb) const;

private:
    class Worker;
    void serve();
    QByteArray answer(const QByteArray& line, bool encrypted, bool& inData, bool& quit, bool& startTls);

    int lifetimeMs_;
    Encryption encryption_;
    QString certificateFile_;
    QString keyFile_;
    quint16 port_ = 0;
    std::atomic<bool> stop_{false};
    mutable QMutex mutex_;
    QSet<QByteArray> refused_;
    bool refuseAuth_ = false;
    int authLinesDue_ = 0;
    QList<QByteArray> commands_;
    QList<QByteArray> commandsInClear_;
    QByteArray bytesInClear_;
    QList<QByteArray> messages_;
    QThread* thread_ = nullptr;
};

}  // namespace testsupport
