/*
 * Sends mail through SmtpSender to a loopback SMTP server and checks three things against each
 * other: the SmtpResult, the events raised on the way, and the commands and messages the server
 * recorded. Most tests start from the complete message built by message() and change the one part
 * they are about, while listen() ties the sender's callbacks to an Events log. header() and
 * decodeWords() undo folding and encoded words so that headers can be compared as plain text. The
 * rules held here are that a login travels only over TLS, that one refused recipient stops the
 * whole message, and that a server never reached gives a result but no events.
 */
#include "platform/http/SmtpSender.h"
#include "tests/support/LoopbackSmtpServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The header value of `name` in a raw message (folded lines joined), or "".
QByteArray header(const QByteArray& message, const QByteArray& name)
{
    const QByteArray head = message.left(message.indexOf("\r\n\r\n"));
    QByteArray unfolded = head;
    // Folded lines have to be joined before the split below, or a long value would be cut at its
    // first line.
    unfolded.replace("\r\n ", " ");
    for (const QByteArray& line : unfolded.split('\n')) {
        // The name is matched in any letter case and with its colon, so "To" does not find a
        // longer name that begins the same way. trimmed() also drops the \r that splitting at \n
        // leaves behind.
        if (line.toLower().startsWith(name.toLower() + ":")) return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

// Encoded words decoded ("=?UTF-8?B?…?=" runs), plain text kept.
QString decodeWords(QByteArray value)
{
    QByteArray out;
    // Blanks between two neighbouring encoded words are not part of the text; they only part the
    // words.
    value.replace("?= =?", "?==?");
    qsizetype i = 0;
    while (i < value.size()) {
        const qsizetype start = value.indexOf("=?UTF-8?B?", i);
        if (start < 0) {
            out += value.mid(i);
            break;
        }
        out += value.mid(i, start - i);
        // 10 is the length of "=?UTF-8?B?". Base64 has no question mark, so the next "?=" is the
        // end of this word.
        const qsizetype end = value.indexOf("?=", start + 10);
        out += QByteArray::fromBase64(value.mid(start + 10, end - start - 10));
        i = end + 2;
    }
    return QString::fromUtf8(out);
}

// What a send reported, in the order it was reported. allOnCallerThread goes false at the first
// callback from another thread and stays so.
struct Events {
    QStringList log;   // "status:…", "progress:N", "failed:…", "ok"
    bool allOnCallerThread = true;
};

// The callbacks keep a reference to e, so it has to live as long as the sender may call them. The
// thread that calls listen() counts as the caller's, so send() must be called from the same one.
void listen(http::SmtpSender& sender, Events& e)
{
    QThread* caller = QThread::currentThread();
    const auto here = [&e, caller] {
        if (QThread::currentThread() != caller) e.allOnCallerThread = false;
    };
    sender.onStatus = [&e, here](const QString& s) { here(), e.log << QStringLiteral("status:") + s; };
    sender.onProgress = [&e, here](int p) { here(), e.log << QStringLiteral("progress:%1").arg(p); };
    sender.onSendFailed = [&e, here](const QString& s) { here(), e.log << QStringLiteral("failed:") + s; };
    sender.onSendSuccessful = [&e, here] { here(), e.log << QStringLiteral("ok"); };
}

// A complete message with a login, addressed to the given server. The last body line begins with a
// dot on purpose: SMTP ends a message with a lone dot, so such a line must be escaped on the way
// and come out unchanged.
http::MailMessage message(const testsupport::LoopbackSmtpServer& server)
{
    http::MailMessage m;
    m.server = server.address();
    m.fromAddress = QStringLiteral("pansiyon@okul.example");
    m.fromName = QStringLiteral("Ayşe Yılmaz");
    m.to = QStringLiteral("mudur@okul.example");
    m.subject = QStringLiteral("Şubat yoklaması");
    m.body = QStringLiteral("Merhaba,\r\nYoklama ektedir.\r\n.Nokta ile başlayan satır");
    m.userName = QStringLiteral("pansiyon");
    m.password = QStringLiteral("gizli");
    return m;
}

TEST(SmtpSender, SendsToTwoRecipientsWithAttachmentAndAuth)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Öğrenci listesi.bin"));
    QByteArray bytes;
    // 7 and 256 have no common factor, so the bytes run through all 256 values, zero, CR and LF
    // among them. An attachment sent without proper encoding would not come back equal.
    for (int i = 0; i < 5000; ++i) bytes += char(i * 7 % 256);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Closed before the send, so that all the bytes are on disk when the attachment is read.
    f.close();

    testsupport::LoopbackSmtpServer server;
    http::SmtpSender sender;
    Events e;
    listen(sender, e);
    http::MailMessage m = message(server);
    // Blanks around an address and the empty entry between the semicolons are dropped, which
    // leaves two recipients.
    m.to = QStringLiteral(" mudur@okul.example ; ;veli@ev.example");
    m.attachment = path;
    const http::SmtpResult r = sender.send(m);

    ASSERT_TRUE(r.sent) << r.explanation.toStdString();
    EXPECT_TRUE(r.reached);
    EXPECT_EQ(server.commands("AUTH").size(), 1);
    // The login went over TLS: nothing of it before STARTTLS.
    EXPECT_EQ(server.commandsInClear().value(server.commandsInClear().size() - 1), "STARTTLS");
    for (const QByteArray& c : server.commandsInClear()) EXPECT_FALSE(c.toUpper().startsWith("AUTH")) << c.data();
    EXPECT_EQ(server.commands("MAIL FROM").value(0), "MAIL FROM:<pansiyon@okul.example>");
    const QList<QByteArray> rcpt = server.commands("RCPT");
    ASSERT_EQ(rcpt.size(), 2);
    EXPECT_TRUE(rcpt[0].startsWith("RCPT TO:<mudur@okul.example>"));
    EXPECT_TRUE(rcpt[1].startsWith("RCPT TO:<veli@ev.example>"));

    ASSERT_EQ(server.messages().size(), 1);
    const QByteArray got = server.messages().first();
    EXPECT_EQ(decodeWords(header(got, "From")), QStringLiteral("Ayşe Yılmaz <pansiyon@okul.example>"));
    EXPECT_EQ(header(got, "To"), "<mudur@okul.example>, <veli@ev.example>");
    EXPECT_EQ(decodeWords(header(got, "Subject")), QStringLiteral("Şubat yoklaması"));
    EXPECT_FALSE(header(got, "Date").isEmpty());
    // The part after the @ is the domain of the sender's address.
    EXPECT_TRUE(header(got, "Message-ID").endsWith("@okul.example>"));
    EXPECT_EQ(QString::fromUtf8(testsupport::mimePartBody(got, "text/plain; charset=UTF-8")), m.body);
    // The name in percent-encoded UTF-8: Ö is C3 96 and ğ is C4 9F.
    EXPECT_TRUE(got.contains("filename*=UTF-8''%C3%96%C4%9Frenci%20listesi.bin"));
    EXPECT_EQ(testsupport::mimePartBody(got, "Content-Disposition: attachment"), bytes);

    // Events in order on this thread: server lines first, progress up to
    // 100, the outcome last.
    EXPECT_TRUE(e.allOnCallerThread);
    ASSERT_FALSE(e.log.isEmpty());
    EXPECT_TRUE(e.log.first().startsWith(QStringLiteral("status:220")));
    EXPECT_EQ(e.log.last(), QStringLiteral("ok"));
    EXPECT_TRUE(e.log.contains(QStringLiteral("progress:100")));
    EXPECT_TRUE(e.log.contains(QStringLiteral("status:354 End data with <CR><LF>.<CR><LF>")));
    // The status lines may be shown to the user, so the password must not turn up in them.
    for (const QString& line : e.log) EXPECT_FALSE(line.contains(QStringLiteral("gizli")));
}

TEST(SmtpSender, RefusedRecipientFailsWithTheServersReply)
{
    testsupport::LoopbackSmtpServer server;
    server.refuseRecipient("yok@okul.example");
    http::SmtpSender sender;
    Events e;
    listen(sender, e);
    http::MailMessage m = message(server);
    m.to = QStringLiteral("mudur@okul.example;yok@okul.example");
    const http::SmtpResult r = sender.send(m);

    EXPECT_FALSE(r.sent);
    EXPECT_TRUE(r.reached);
    EXPECT_TRUE(r.explanation.contains(QStringLiteral("550 5.1.1 <yok@okul.example>"))) << r.explanation.toStdString();
    EXPECT_TRUE(server.messages().isEmpty());
    // The first recipient was accepted, yet DATA is never sent: the message goes to everyone or to
    // no one.
    EXPECT_TRUE(server.commands("DATA").isEmpty());
    ASSERT_FALSE(e.log.isEmpty());
    EXPECT_EQ(e.log.last(), QStringLiteral("failed:") + r.explanation);
    EXPECT_FALSE(e.log.contains(QStringLiteral("ok")));
}

TEST(SmtpSender, NoAuthWithoutAUserNameEvenWithAPassword)
{
    testsupport::LoopbackSmtpServer server;
    http::SmtpSender sender;
    http::MailMessage m = message(server);
    // A user name of blanks alone counts as none, and the password left in place does not bring on
    // a login.
    m.userName = QStringLiteral("   ");
    m.password = QStringLiteral("gizli");
    const http::SmtpResult r = sender.send(m);

    ASSERT_TRUE(r.sent) << r.explanation.toStdString();
    EXPECT_TRUE(server.commands("AUTH").isEmpty());
    ASSERT_EQ(server.messages().size(), 1);
    EXPECT_EQ(header(server.messages().first(), "To"), "<mudur@okul.example>");
}

// The account goes only over TLS. A server that offers no STARTTLS gets no
// login and no message; one whose certificate is not trusted neither. A send
// without a login may still go plain.
TEST(SmtpSender, PasswordIsSentOnlyOverTls)
{
    using Encryption = testsupport::LoopbackSmtpServer::Encryption;
    const QByteArray secretPlain = QByteArray("pansiyon\0gizli", 14).toBase64();
    struct Case {
        const char* what;
        Encryption encryption;
        bool login;
        bool trusted;
        bool sent;
        const char* explanationStart;
    } cases[] = {
        {"no STARTTLS, login", Encryption::None, true, true, false,
         "SMTP sunucusu şifreli bağlantı (TLS) sunmuyor. Kullanıcı adı ve şifre açık olarak gönderilmeyeceği için "
         "ileti gönderilmedi."},
        {"STARTTLS with an untrusted certificate, login", Encryption::StartTls, true, false, false,
         "Sunucuyla güvenli bağlantı kurulamadı."},
        {"STARTTLS, login", Encryption::StartTls, true, true, true, ""},
        {"no STARTTLS, no login", Encryption::None, false, true, true, ""},
        {"STARTTLS, no login", Encryption::StartTls, false, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LoopbackSmtpServer server(600000, c.encryption);
        // The trusted certificates are set by a free function, not on the sender, so this has to
        // be done after the server is set up and before the send.
        if (!c.trusted) http::setSmtpTrustedCertificates(QString());
        http::SmtpSender sender;
        Events e;
        listen(sender, e);
        http::MailMessage m = message(server);
        // The password stays in the message; the missing user name alone makes it a send without a
        // login.
        if (!c.login) m.userName.clear();
        const http::SmtpResult r = sender.send(m);
        EXPECT_EQ(r.sent, c.sent) << r.explanation.toStdString();
        const QString expected = QString::fromUtf8(c.explanationStart);
        // Only the beginning is compared, since more detail may follow. In the rows that succeed
        // the expected text is empty, so they ask nothing of the explanation.
        EXPECT_EQ(r.explanation.left(expected.size()), expected);
        EXPECT_EQ(server.messages().size(), c.sent ? 1 : 0);
        // With an untrusted certificate the send stops before AUTH, so a login is seen only where
        // the message also went out.
        EXPECT_EQ(server.commands("AUTH").size(), c.sent && c.login ? 1 : 0);
        for (const QByteArray& cmd : server.commandsInClear()) EXPECT_FALSE(cmd.toUpper().startsWith("AUTH"));
        EXPECT_FALSE(server.bytesInClear().contains(secretPlain));
        EXPECT_FALSE(server.bytesInClear().contains("gizli"));
        // STARTTLS is used wherever it is offered, also for a send without a login.
        EXPECT_EQ(server.commands("STARTTLS").size(), c.encryption == Encryption::StartTls ? 1 : 0);
        if (!c.sent) {
            ASSERT_FALSE(e.log.isEmpty());
            EXPECT_EQ(e.log.last(), QStringLiteral("failed:") + r.explanation);
        }
    }
}

TEST(SmtpSender, UnreachableServerIsReportedWithoutTheFailedEvent)
{
    // Finds a port where nothing listens: the server takes one and gives it up again when the
    // block ends.
    quint16 closedPort = 0;
    {
        testsupport::LoopbackSmtpServer gone(1);
        closedPort = gone.port();
    }
    QThread::msleep(20);
    http::SmtpSender sender;
    Events e;
    listen(sender, e);
    http::MailMessage m;
    m.server = QStringLiteral("127.0.0.1:%1").arg(closedPort);
    m.fromAddress = QStringLiteral("a@b.example");
    m.to = QStringLiteral("c@d.example");
    const http::SmtpResult r = sender.send(m);
    EXPECT_FALSE(r.sent);
    // This is what tells the case from a refusal: with a refused recipient reached is true and the
    // failed event comes, while here the caller learns of the failure from the result alone.
    EXPECT_FALSE(r.reached);
    EXPECT_TRUE(r.explanation.startsWith(QStringLiteral("SMTP sunucusuna bağlanılamadı (127.0.0.1:")))
        << r.explanation.toStdString();
    EXPECT_TRUE(e.log.isEmpty());
}

// Without a scheme the setting means smtp on port 25, except that port 465 turns it into smtps;
// smtps without a port takes 465. Outer blanks, capitals in the scheme and a closing slash do no
// harm. Port 0, a port that is not a number and a missing host make the setting invalid.
TEST(SmtpSender, ServerSettingTable)
{
    struct Case {
        const char* setting;
        bool valid;
        const char* url;
    } cases[] = {
        {"mail.okul.example", true, "smtp://mail.okul.example:25"},
        {"  mail.okul.example:587 ", true, "smtp://mail.okul.example:587"},
        {"smtps://mail.okul.example", true, "smtps://mail.okul.example:465"},
        {"SMTPS://mail.okul.example:2465/", true, "smtps://mail.okul.example:2465"},
        {"smtp://mail.okul.example", true, "smtp://mail.okul.example:25"},
        {"mail.okul.example:465", true, "smtps://mail.okul.example:465"},
        {"mail.okul.example:0", false, ""},
        {"mail.okul.example:abc", false, ""},
        {"", false, ""},
        {"smtps://", false, ""},
    };
    for (const Case& c : cases) {
        const http::SmtpAddress a = http::parseSmtpServer(QString::fromUtf8(c.setting));
        EXPECT_EQ(a.valid, c.valid) << c.setting;
        if (c.valid) {
            EXPECT_EQ(a.url(), QString::fromUtf8(c.url)) << c.setting;
        }
    }
}

TEST(SmtpSender, LongNonAsciiSubjectIsSplitIntoShortWholeCharacterWords)
{
    // 150 characters, 204 bytes in UTF-8 and 272 in Base64. A word of 75 characters has 12 for its
    // frame, which leaves room for 60 of Base64 or 45 bytes, so at least five words are needed.
    const QString subject = QString(QStringLiteral("Öğrenci Çizelgesi ğüşıöç ")).repeated(6);
    const QByteArray encoded = http::encodeHeaderWord(subject);
    for (const QByteArray& word : encoded.split('\n')) EXPECT_LE(word.trimmed().size(), 75);
    // Taking out the line breaks leaves the blank that begins each folded line, and decodeWords
    // drops it between two words.
    EXPECT_EQ(decodeWords(QByteArray(encoded).replace("\r\n", "")), subject);
    EXPECT_EQ(http::encodeHeaderWord(QStringLiteral("Plain subject")), "Plain subject");
}

}  // namespace
