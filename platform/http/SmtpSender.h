#pragma once
// Sending one e-mail through an SMTP server on libcurl.
//
//   http::SmtpSender sender;
//   sender.onStatus = [&](const QString& line) { list->addItem(line); };
//   const http::SmtpResult r = sender.send(message);
//
// The server setting holds "host" or "host:port" (port 25 when none is
// given); the connection turns to TLS when the server offers STARTTLS, and a
// leading "smtps://" (or port 465) asks for TLS from the first byte (port 465
// by default).
// A user name and password are sent only over TLS: when the server offers no
// STARTTLS, the send stops before the login and says so.
// Connecting may take 30 s, the whole send 5 minutes. The account is used
// (SMTP AUTH) exactly when the user name is not empty.
//
// send() blocks its caller, but the exchange runs on a worker thread while
// the caller's thread keeps its event loop turning: the events below reach
// the caller's thread, in the order they happened, before send() returns.
// A window that closes on the outcome does so after send() has returned.
//
// The message is built here: From/To/Subject/Date/Message-ID/MIME-Version
// headers, names and subject RFC 2047 encoded when not plain ASCII, a UTF-8
// text part and at most one attachment in base64 whose file name follows
// RFC 2231 when not plain ASCII.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace http {

struct MailMessage {
    QString server;        // "host", "host:port" or "smtps://host[:port]"
    QString fromAddress;
    QString fromName;      // display name, may be empty
    QString to;            // one address or several separated by ";"
    QString toName;        // display name, used when there is one recipient
    QString subject;
    QString body;          // plain text
    QString attachment;    // path of the file to attach; "" for none
    QString userName;      // empty: no authentication
    QString password;
};

struct SmtpLimits {
    int connectMilliseconds = 30 * 1000;
    int totalMilliseconds = 5 * 60 * 1000;
};

// Where and how the exchange connects; `valid` is false for an empty host or
// a port that is not a number from 1 to 65535.
struct SmtpAddress {
    bool valid = false;
    bool implicitTls = false;
    QString host;
    int port = 0;
    QString url() const;   // "smtp://host:port" or "smtps://host:port"
};
SmtpAddress parseSmtpServer(const QString& server);

// The ";"-separated recipients, trimmed, empty ones dropped.
QStringList splitRecipients(const QString& to);

// A header word as it may stand in a header: ASCII text as it is, anything
// else as RFC 2047 encoded words (UTF-8, base64), each at most 75 characters.
QByteArray encodeHeaderWord(const QString& text);

// The whole message as it goes after DATA. `attachmentBytes` is used when
// message.attachment is not empty. Date, Message-ID and the MIME boundary
// are given so that the result can be compared.
QByteArray buildMailMessage(const MailMessage& message, const QByteArray& attachmentBytes, const QDateTime& date,
                            const QByteArray& messageId, const QByteArray& boundary);

struct SmtpResult {
    bool sent = false;      // the server took the message
    bool reached = false;   // a server answered at all (false: no connection, bad setting, unreadable file)
    int curlCode = 0;
    QString explanation;    // in Turkish, with the server's own reply where it gave one
};

// The certificates a mail server's certificate must chain to, as a PEM file;
// empty (the default) for the system's store. A test's loopback server names
// its throw-away certificate here.
void setSmtpTrustedCertificates(const QString& pemFile);
QString smtpTrustedCertificates();

class SmtpSender {
public:
    SmtpSender() = default;
    SmtpSender(const SmtpSender&) = delete;
    SmtpSender& operator=(const SmtpSender&) = delete;

    void setLimits(const SmtpLimits& limits) { limits_ = limits; }

    // Server reply lines ("250 OK", "354 …") and what we sent, as they pass.
    std::function<void(const QString& line)> onStatus;
    // Whole percentages of the message sent, each value once.
    std::function<void(int percent)> onProgress;
    // The server was reached and the send failed; the explanation as in the result.
    std::function<void(const QString& explanation)> onSendFailed;
    std::function<void()> onSendSuccessful;

    SmtpResult send(const MailMessage& message);

private:
    SmtpLimits limits_;
};

}  // namespace http
