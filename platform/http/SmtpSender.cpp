/*
 * Builds a MIME message and sends it by SMTP through libcurl, reporting the server's replies and
 * the progress on the way. send() checks address, recipients and attachment first, so bad input
 * ends before a connection is tried. The transfer then blocks a worker thread while the calling
 * thread runs a local event loop. curl's callbacks run on the worker and post their events to that
 * loop, so the handlers run on the calling thread. Both threads share one Exchange, whose results
 * send() reads after the worker has ended.
 */
#include "platform/http/SmtpSender.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QRandomGenerator>
#include <QThread>
#include <QUrl>

#include "platform/http/CurlOrtak.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace http {

namespace {

using curl::EasyDeleter;
using curl::initialiseOnce;
using curl::ListDeleter;

// Line breaks and other control characters except the tab fail the test too. A subject or name
// that contains them is therefore encoded and cannot begin a new header line.
bool isAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0x7e || (c.unicode() < 0x20 && c != u'\t')) return false;
    return true;
}

// A display name with its address: "Name" <a@b>, or <a@b> without a name.
QByteArray mailbox(const QString& name, const QString& address)
{
    const QByteArray addr = "<" + address.trimmed().toUtf8() + ">";
    const QString n = name.trimmed();
    if (n.isEmpty()) return addr;
    if (!isAscii(n)) return encodeHeaderWord(n) + " " + addr;
    QByteArray quoted = n.toLatin1();
    // Backslashes are doubled first; done the other way round, the ones put before the quotes
    // would be doubled as well.
    quoted.replace("\\", "\\\\").replace("\"", "\\\"");
    return "\"" + quoted + "\" " + addr;
}

// Base64 cut into lines of 76 characters, each ended by CR LF.
QByteArray base64Lines(const QByteArray& bytes)
{
    const QByteArray all = bytes.toBase64();
    QByteArray out;
    // Room for the text, CR LF for each full line, and one more for a last short line: 100 bytes
    // make 136 characters, cut into 76 and 60, and 140 bytes are reserved.
    out.reserve(all.size() + all.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < all.size(); i += 76) out += all.mid(i, 76) + "\r\n";
    return out;
}

// RFC 2231 parameter for a file name: name="x" or name*=UTF-8''%C3%96...
QByteArray fileNameParameter(const char* parameter, const QString& fileName)
{
    if (isAscii(fileName)) {
        QByteArray quoted = fileName.toLatin1();
        quoted.replace("\\", "\\\\").replace("\"", "\\\"");
        return QByteArray(parameter) + "=\"" + quoted + "\"";
    }
    // The characters listed stay as they are, like letters and digits; the other bytes become %XX,
    // so "Ö.pdf" ends in %C3%96.pdf.
    return QByteArray(parameter) + "*=UTF-8''" + fileName.toUtf8().toPercentEncoding("!#$&+-.^_`|~");
}

QByteArray rfc2822Date(const QDateTime& date)
{
    // The C locale gives the English day and month names the mail format demands, whatever
    // language the system uses.
    const QLocale c = QLocale::c();
    const int offset = date.offsetFromUtc() / 60;
    // The sign is kept apart from the hours and minutes, since -30 minutes divided by 60 is 0 and
    // would lose it. -12600 seconds are -210 minutes and give -0330.
    const int a = offset < 0 ? -offset : offset;
    return c.toString(date, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() + " " +
           (offset < 0 ? "-" : "+") + QByteArray::number(a / 60).rightJustified(2, '0') +
           QByteArray::number(a % 60).rightJustified(2, '0');
}

// Guards the mail sender's own certificate file; the one set for HttpClient is not read here.
QMutex trustMutex;
QString trustedCertificates;

}  // namespace

void setSmtpTrustedCertificates(const QString& pemFile)
{
    QMutexLocker lock(&trustMutex);
    trustedCertificates = pemFile;
}

QString smtpTrustedCertificates()
{
    QMutexLocker lock(&trustMutex);
    return trustedCertificates;
}

QString SmtpAddress::url() const
{
    return QStringLiteral("%1://%2:%3").arg(implicitTls ? QStringLiteral("smtps") : QStringLiteral("smtp"), host).arg(port);
}

SmtpAddress parseSmtpServer(const QString& server)
{
    SmtpAddress a;
    QString rest = server.trimmed();
    if (rest.startsWith(QLatin1String("smtps://"), Qt::CaseInsensitive)) {
        a.implicitTls = true;
        rest = rest.mid(8);
    } else if (rest.startsWith(QLatin1String("smtp://"), Qt::CaseInsensitive)) {
        rest = rest.mid(7);
    }
    while (rest.endsWith(u'/')) rest.chop(1);
    a.port = a.implicitTls ? 465 : 25;
    const qsizetype colon = rest.lastIndexOf(u':');
    if (colon >= 0) {
        bool number = false;
        const int port = rest.mid(colon + 1).toInt(&number);
        // A port that is no number or out of range, as in "mail:abc" or "mail:70000", ends here,
        // before the host is taken over and valid is worked out.
        if (!number || port < 1 || port > 65535) return a;
        a.port = port;
        rest = rest.left(colon);
    }
    // Port 465 is the submission port with TLS from the first byte.
    if (a.port == 465) a.implicitTls = true;
    a.host = rest.trimmed();
    a.valid = !a.host.isEmpty() && !a.host.contains(u' ') && !a.host.contains(u'/');
    return a;
}

QStringList splitRecipients(const QString& to)
{
    QStringList out;
    // Blank parts are dropped, so "a@b; ;c@d;" gives two recipients. An address written twice
    // stays twice.
    for (const QString& part : to.split(u';')) {
        const QString t = part.trimmed();
        if (!t.isEmpty()) out << t;
    }
    return out;
}

QByteArray encodeHeaderWord(const QString& text)
{
    if (isAscii(text)) return text.toLatin1();
    // Each encoded word holds whole characters: at most 45 bytes of UTF-8
    // (60 characters of base64 plus the 12 of the frame stay within 75).
    QList<QByteArray> words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Both halves of a surrogate pair are taken together, as half a pair has no UTF-8 form of
        // its own.
        const qsizetype width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray ch = text.mid(i, width).toUtf8();
        i += width - 1;
        // Closes the word before the character that would overfill it: "ş" takes 2 bytes, so 22 of
        // them make 44 and the 23rd opens a new word.
        if (chunk.size() + ch.size() > 45) {
            words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
            chunk.clear();
        }
        chunk += ch;
    }
    if (!chunk.isEmpty()) words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
    // The line break and blank fold the header. Readers drop the space between neighbouring
    // encoded words, so the text joins up without a gap.
    return words.join("\r\n ");
}

QByteArray buildMailMessage(const MailMessage& message, const QByteArray& attachmentBytes, const QDateTime& date,
                            const QByteArray& messageId, const QByteArray& boundary)
{
    const QStringList recipients = splitRecipients(message.to);
    QByteArray to;
    // toName is used only with a single recipient; several are listed by address alone. With none
    // the To header would be empty, which send() prevents by refusing such a message earlier.
    if (recipients.size() == 1) {
        to = mailbox(message.toName, recipients.first());
    } else {
        QList<QByteArray> boxes;
        for (const QString& r : recipients) boxes << mailbox(QString(), r);
        to = boxes.join(",\r\n ");
    }
    QByteArray m;
    m += "From: " + mailbox(message.fromName, message.fromAddress) + "\r\n";
    m += "To: " + to + "\r\n";
    m += "Subject: " + encodeHeaderWord(message.subject) + "\r\n";
    m += "Date: " + rfc2822Date(date) + "\r\n";
    m += "Message-ID: <" + messageId + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    // Carries its own headers, the blank line after them and the text, so the same bytes serve as
    // the end of a plain message or as the first part of a multipart one.
    const QByteArray textPart = "Content-Type: text/plain; charset=UTF-8\r\n"
                                "Content-Transfer-Encoding: base64\r\n\r\n" +
                                base64Lines(message.body.toUtf8());
    // Without an attachment the boundary and attachmentBytes go unused.
    if (message.attachment.isEmpty()) return m + textPart;
    // Only the file's name is sent, not the folder it lies in.
    const QString fileName = QFileInfo(message.attachment).fileName();
    m += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    m += "--" + boundary + "\r\n" + textPart;
    m += "--" + boundary + "\r\n";
    m += "Content-Type: application/octet-stream; " + fileNameParameter("name", fileName) + "\r\n";
    m += "Content-Transfer-Encoding: base64\r\n";
    m += "Content-Disposition: attachment; " + fileNameParameter("filename", fileName) + "\r\n\r\n";
    m += base64Lines(attachmentBytes);
    // The two dashes after the boundary mark the end of the last part.
    m += "--" + boundary + "--\r\n";
    return m;
}

namespace {

// What the worker shares with the callbacks of one exchange.
struct Exchange {
    // Events are handled by the thread this object lives on, so it must be created on the
    // caller's.
    QObject* context = nullptr;           // lives on the caller's thread
    const SmtpSender* sender = nullptr;
    std::function<void(const QString&)> status;
    std::function<void(int)> progress;
    QByteArray payload;
    qsizetype offset = 0;
    int lastPercent = -1;
    bool anyReply = false;
    QByteArray lastRefusal;               // the last 4xx/5xx line the server sent
    QByteArray partialLine;

    void post(std::function<void()> event) const
    {
        // Queued even when nobody is waiting yet: the event stays until the context's thread runs
        // its loop, and events run in the order posted.
        QMetaObject::invokeMethod(context, std::move(event), Qt::QueuedConnection);
    }
};

size_t readPayload(char* buffer, size_t size, size_t count, void* data)
{
    auto* x = static_cast<Exchange*>(data);
    // Copies no more than curl's buffer holds or the payload has left. At the end that is 0 bytes,
    // which tells curl the upload is complete.
    const qsizetype n = qMin(qsizetype(size * count), x->payload.size() - x->offset);
    memcpy(buffer, x->payload.constData() + x->offset, size_t(n));
    x->offset += n;
    return size_t(n);
}

int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    // Only the server's replies: what we send carries the account in AUTH.
    if (type != CURLINFO_HEADER_IN) return 0;
    auto* x = static_cast<Exchange*>(user);
    x->anyReply = true;
    // A reply may arrive in pieces, so bytes are kept until a line feed closes the line: "250-SI"
    // and then "ZE" with its line end make one line.
    x->partialLine.append(data, qsizetype(size));
    qsizetype end;
    while ((end = x->partialLine.indexOf('\n')) >= 0) {
        const QByteArray line = x->partialLine.left(end).trimmed();
        x->partialLine.remove(0, end + 1);
        if (line.isEmpty()) continue;
        // A later refusal replaces an earlier one, and of a reply in several lines the last stays.
        // explain() adds it to the message when the send fails.
        if (line.at(0) == '4' || line.at(0) == '5') x->lastRefusal = line;
        if (x->status) {
            const QString text = QString::fromUtf8(line);
            // The event gets its own copies of handler and text, so it does not reach into the
            // Exchange while the worker goes on using it.
            auto status = x->status;
            x->post([status, text] { status(text); });
        }
    }
    return 0;
}

int transferProgress(void* user, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow)
{
    auto* x = static_cast<Exchange*>(user);
    // The total is 0 until curl knows it; going on would divide by zero.
    if (ultotal <= 0 || !x->progress) return 0;
    const int percent = int(ulnow * 100 / ultotal);
    // curl calls this many times over; an event is posted only when the whole percent changes. 512
    // of 2048 bytes give 25.
    if (percent != x->lastPercent) {
        x->lastPercent = percent;
        auto progress = x->progress;
        x->post([progress, percent] { progress(percent); });
    }
    return 0;
}

QString explain(CURLcode code, const SmtpAddress& address, const QByteArray& refusal)
{
    QString why;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        why = QStringLiteral("SMTP sunucusunun adı bulunamadı (%1).").arg(address.host);
        break;
    case CURLE_COULDNT_CONNECT:
        why = QStringLiteral("SMTP sunucusuna bağlanılamadı (%1:%2).").arg(address.host).arg(address.port);
        break;
    case CURLE_OPERATION_TIMEDOUT:
        why = QStringLiteral("SMTP sunucusu zamanında yanıt vermedi (%1:%2).").arg(address.host).arg(address.port);
        break;
    case CURLE_LOGIN_DENIED:
        why = QStringLiteral("Sunucu kullanıcı adını veya şifreyi kabul etmedi.");
        break;
    case CURLE_USE_SSL_FAILED:
        why = QStringLiteral("SMTP sunucusu şifreli bağlantı (TLS) sunmuyor. Kullanıcı adı ve şifre açık olarak "
                             "gönderilmeyeceği için ileti gönderilmedi.");
        break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        why = QStringLiteral("Sunucuyla güvenli bağlantı kurulamadı.");
        break;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
        // A connection that breaks after a 4xx or 5xx line is told as a refusal, since the server
        // had already said no.
        why = refusal.isEmpty() ? QStringLiteral("Sunucuyla bağlantı kesildi.")
                                : QStringLiteral("Sunucu iletiyi kabul etmedi.");
        break;
    default:
        why = QStringLiteral("Sunucu iletiyi kabul etmedi.");
        break;
    }
    if (!refusal.isEmpty()) why += QStringLiteral("\r\nSunucunun yanıtı: ") + QString::fromUtf8(refusal);
    return why;
}

}  // namespace

// Blocks until the exchange is over, yet the calling thread's events are still handled meanwhile.
// The message is read by the worker during that time, so neither it nor the sender may be changed
// or destroyed from a handler.
SmtpResult SmtpSender::send(const MailMessage& message)
{
    SmtpResult result;
    const SmtpAddress address = parseSmtpServer(message.server);
    if (!address.valid) {
        result.explanation = QStringLiteral("SMTP sunucusunun adı geçersiz: \"%1\".").arg(message.server.trimmed());
        return result;
    }
    const QStringList recipients = splitRecipients(message.to);
    if (recipients.isEmpty()) {
        result.explanation = QStringLiteral("Alıcı adresi yazılmamış.");
        return result;
    }
    QByteArray attachment;
    if (!message.attachment.isEmpty()) {
        QFile f(message.attachment);
        if (!f.open(QIODevice::ReadOnly)) {
            result.explanation = QStringLiteral("Eklenecek dosya okunamadı: %1").arg(message.attachment);
            return result;
        }
        attachment = f.readAll();
    }
    // The part after the first @ becomes the right side of the Message-ID; an address without one
    // gives an empty domain, and localhost is used.
    const QString domain = message.fromAddress.section(u'@', 1).trimmed();
    const QByteArray id = QByteArray::number(QRandomGenerator::global()->generate64(), 16) + "." +
                          QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + "@" +
                          (domain.isEmpty() ? QByteArray("localhost") : domain.toUtf8());
    // The underscore does not occur in base64, so no line of the encoded text or attachment can be
    // taken for the boundary.
    const QByteArray boundary = "=_" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) +
                                QByteArray::number(QRandomGenerator::global()->generate64(), 36);

    QObject context;
    Exchange x;
    x.context = &context;
    x.status = onStatus;
    x.progress = onProgress;
    // The whole message is held in memory, the attachment both raw and as base64, which is a third
    // larger.
    x.payload = buildMailMessage(message, attachment, QDateTime::currentDateTime(), id, boundary);

    initialiseOnce();
    CURLcode code = CURLE_OK;
    QEventLoop loop;
    const SmtpLimits limits = limits_;
    const QByteArray caFile = QFile::encodeName(smtpTrustedCertificates());
    // The worker uses the local variables by reference, which holds only because send() waits for
    // it before they go out of scope.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
        CURL* c = easy.get();
        curl_slist* list = nullptr;
        for (const QString& r : recipients) list = curl_slist_append(list, ("<" + r.toUtf8() + ">").constData());
        // curl keeps only the pointer to the recipient list, so the owner must last until the
        // transfer ends.
        std::unique_ptr<curl_slist, ListDeleter> rcpt(list);
        const QByteArray url = address.url().toUtf8();
        const QByteArray from = "<" + message.fromAddress.trimmed().toUtf8() + ">";
        // A user name of blanks only counts as none: no login is set, and TLS is then tried but
        // not demanded.
        const QByteArray user = message.userName.trimmed().toUtf8();
        const QByteArray password = message.password.trimmed().toUtf8();
        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(limits.connectMilliseconds));
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(limits.totalMilliseconds));
        // A password goes only over TLS: from the first byte (smtps) or after
        // STARTTLS. A server that offers no STARTTLS gets no AUTH and the send
        // stops; a send without a login may still go plain.
        if (!address.implicitTls)
            curl_easy_setopt(c, CURLOPT_USE_SSL, long(user.isEmpty() ? CURLUSESSL_TRY : CURLUSESSL_ALL));
        if (!caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
        curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
        curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
        if (!user.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
            curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
        }
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        // Also the total that transferProgress() divides by.
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(x.payload.size()));
        curl_easy_setopt(c, CURLOPT_READFUNCTION, &readPayload);
        curl_easy_setopt(c, CURLOPT_READDATA, &x);
        // curl calls the debug function only in verbose mode. Without it no reply would be seen,
        // leaving the status events, anyReply and lastRefusal empty.
        curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &onDebug);
        curl_easy_setopt(c, CURLOPT_DEBUGDATA, &x);
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &transferProgress);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &x);
        code = curl_easy_perform(c);
        // Queued after every event of the exchange, so it is handled last.
        x.post([&loop] { loop.quit(); });
    }));
    worker->start();
    // A worker that finishes before the loop starts does no harm: the quit waits in the queue and
    // is handled once the loop runs.
    loop.exec();
    // The quit is posted a moment before the thread ends. Waiting for the end makes code and x
    // final, and lets the QThread be destroyed, which must not happen while it runs.
    worker->wait();

    result.curlCode = int(code);
    // True once the server has sent any reply, even when the send failed later.
    result.reached = x.anyReply;
    result.sent = code == CURLE_OK;
    if (result.sent) {
        if (onSendSuccessful) onSendSuccessful();
        return result;
    }
    result.explanation = explain(code, address, x.lastRefusal);
    // A failure before the first reply, such as an unknown host, is told only through the result;
    // the handler is called when the server had answered.
    if (result.reached && onSendFailed) onSendFailed(result.explanation);
    return result;
}

}  // namespace http
