/*
 * Drives HttpClient against servers on this machine and checks both ends of the exchange: the
 * Response the caller gets and, where it matters, the request the server recorded. A reply is
 * queued before the request that is to receive it, and limits, certificate checking and the cancel
 * flag are set on the client before the call they govern. Two kinds of failure are kept apart
 * throughout: an HTTP error status is still a finished exchange, while a transport failure puts a
 * libcurl code in error. http::failureMessage turns that code into the words shown to the user.
 */
#include "platform/http/HttpClient.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/SessizSunucu.h"
#include "tests/support/TestSupport.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <thread>

using testsupport::CannedReply;
using testsupport::LoopbackHttpServer;

TEST(HttpClient, GetReturnsBodyStatusAndDecodedText)
{
    LoopbackHttpServer server;
    server.enqueue(CannedReply::ok("A|ş;B|2", "text/plain; charset=utf-8"));
    http::HttpClient client;
    const http::Response r = client.get(server.url("/Services/e-okul/eokulconstant1.asp"), {{"Accept", "text/plain"}});
    ASSERT_TRUE(r.ok()) << r.errorText.toStdString();
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.text(), QStringLiteral("A|ş;B|2"));
    // Stops the test before at(0), which must not be called on an empty list.
    ASSERT_EQ(server.requests().size(), 1);
    const testsupport::RecordedRequest q = server.requests().at(0);
    EXPECT_EQ(q.method, "GET");
    EXPECT_EQ(q.path, "/Services/e-okul/eokulconstant1.asp");
    EXPECT_EQ(q.header("Accept"), "text/plain");
}

// 0xDE and 0xFD are Ş and ı in Windows-1254, but Þ and ý in Latin-1, and not valid UTF-8. The pair
// therefore tells the expected fallback from the two likeliest wrong ones.
TEST(HttpClient, ReplyWithoutCharsetReadsAsWindows1254)
{
    LoopbackHttpServer server;
    server.enqueue(CannedReply::ok(QByteArray("\xDE\xFD", 2), "text/plain"));
    http::HttpClient client;
    EXPECT_EQ(client.get(server.url("/x")).text(), QStringLiteral("Şı"));
}

// ok() says only that the exchange finished, not that the server was content. A SOAP fault comes
// with status 500 and its details in the body, so callers have to look at status themselves.
TEST(HttpClient, ErrorStatusStillHandsBackTheBody)
{
    LoopbackHttpServer server;
    server.enqueue(CannedReply::ok("<soap:Fault/>", "text/xml", 500));
    http::HttpClient client;
    const http::Response r = client.post(server.url("/Service1.asmx"), "<x/>");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.body, "<soap:Fault/>");
}

TEST(HttpClient, PostSendsHeadersInOrderAndTheBodyAsIs)
{
    LoopbackHttpServer server;
    server.enqueue(CannedReply::ok("ok"));
    http::HttpClient client;
    // The ready-made &amp; shows that the body is not escaped a second time.
    const QByteArray body = "<a>&amp;" + QByteArray(3000, 'x') + "</a>";
    const http::Response r = client.post(server.url("/Service1.asmx"), body,
                                         {{"Content-Type", "text/xml; charset=utf-8"},
                                          {"SOAPAction", "http://tempuri.org/ReceiveSMS"},
                                          {"POST", "/// HTTP/1.1"},
                                          {"Accept", "text/html"}});
    ASSERT_TRUE(r.ok()) << r.errorText.toStdString();
    // value(0) gives an empty record if no request came in, so the checks below fail instead of
    // crashing.
    const testsupport::RecordedRequest q = server.requests().value(0);
    EXPECT_EQ(q.method, "POST");
    EXPECT_EQ(q.body, body);
    EXPECT_EQ(q.header("Expect"), "");  // a large body goes out without waiting for "100 Continue"
    QList<QByteArray> own;
    // Host and Content-Length are left out because libcurl writes them itself. Any other header
    // the client added of its own accord, such as User-Agent, would end up in the list and fail
    // the comparison.
    for (const QByteArray& n : q.headerNames())
        if (n != "Host" && n != "Content-Length") own << n;
    EXPECT_EQ(own, (QList<QByteArray>{"Content-Type", "SOAPAction", "POST", "Accept"}));
    EXPECT_EQ(q.header("SOAPAction"), "http://tempuri.org/ReceiveSMS");
    EXPECT_EQ(q.header("POST"), "/// HTTP/1.1");
}

TEST(HttpClient, AReplyLaterThanTheTotalLimitIsATimeOut)
{
    LoopbackHttpServer server;
    server.enqueue(CannedReply::delayed("late", 3000));
    http::HttpClient client;
    client.setLimits({2, 1});
    QElapsedTimer t;
    t.start();
    const http::Response r = client.get(server.url("/update/Kayitgecir/versiyon.txt"));
    // The reply is held back for 3000 ms, so an end before 2500 ms means the client gave up by its
    // limit and did not wait for the answer.
    EXPECT_LT(t.elapsed(), 2500);
    EXPECT_EQ(r.error, int(CURLE_OPERATION_TIMEDOUT));
    EXPECT_FALSE(r.errorText.isEmpty());
    EXPECT_TRUE(r.body.isEmpty());
}

TEST(HttpClient, ADroppedConnectionAndARefusedOneAreErrors)
{
    LoopbackHttpServer server;
    server.enqueue(CannedReply::closed());
    http::HttpClient client;
    const http::Response dropped = client.get(server.url("/x"));
    EXPECT_EQ(dropped.error, int(CURLE_GOT_NOTHING));
    // errorText carries libcurl's own English wording, for logs and tests; the user's wording
    // comes from failureMessage.
    EXPECT_EQ(dropped.errorText, QString::fromUtf8(curl_easy_strerror(CURLE_GOT_NOTHING)));

    const http::Response refused = client.get(QStringLiteral("http://127.0.0.1:1/x"));
    EXPECT_EQ(refused.error, int(CURLE_COULDNT_CONNECT));
}

// libcurl can also read local files through file: addresses. The client has to turn such a scheme
// down, or an address taken from a setting could read the disk.
TEST(HttpClient, OnlyWebSchemesAreFetched)
{
    http::HttpClient client;
    EXPECT_EQ(client.get(QStringLiteral("file:///etc/passwd")).error, int(CURLE_UNSUPPORTED_PROTOCOL));
}

TEST(HttpClient, CertificatesAreCheckedByDefault)
{
    http::HttpClient client;
    EXPECT_TRUE(client.verifyPeer());
    EXPECT_EQ(client.limits().connectSeconds, 15);
    EXPECT_EQ(client.limits().totalSeconds, 60);
}

// Makes a throwaway self-signed certificate with the openssl tool; where the tool is missing the
// test is skipped, not failed.
TEST(HttpClient, HttpsRefusesAnUntrustedCertificateUnlessTurnedOff)
{
    testsupport::ScratchDir dir;
    testsupport::runTool("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                     "-nodes", "-keyout", dir.file("key.pem"), "-out", dir.file("cert.pem"), "-days",
                                     "1", "-subj", "/CN=127.0.0.1"});
    if (!QFile::exists(dir.file("cert.pem"))) GTEST_SKIP() << "openssl is not installed";
    LoopbackHttpServer server(20000, dir.file("cert.pem"), dir.file("key.pem"));
    server.enqueue(CannedReply::ok("gizli"));
    http::HttpClient client;
    const http::Response refused = client.get(server.url("/x"));
    EXPECT_EQ(refused.error, int(CURLE_PEER_FAILED_VERIFICATION)) << refused.errorText.toStdString();
    EXPECT_TRUE(refused.body.isEmpty());
    // The handshake fails before any HTTP is sent, so the server records no request and the queued
    // reply is still there for the second attempt below.
    EXPECT_TRUE(server.requests().isEmpty());

    // The same client is used again: the setting has to take effect on the next request, even
    // after a refused one.
    client.setVerifyPeer(false);
    const http::Response r = client.get(server.url("/x"));
    ASSERT_TRUE(r.ok()) << r.errorText.toStdString();
    EXPECT_EQ(r.body, "gizli");
}

// A raised flag ends a request within half a second of being raised, while
// it waits for a reply or for a TLS handshake alike (libcurl by itself looks
// at the flag only once a second while nothing arrives).
TEST(HttpClient, ARaisedCancelFlagEndsARequestThatGetsNoAnswer)
{
    testsupport::SessizSunucu sessiz;
    ASSERT_TRUE(sessiz.hazir());
    for (const char* sema : {"http", "https"}) {
        SCOPED_TRACE(sema);
        // Declared before the client, which is given its address, so that the flag outlives the
        // client.
        std::atomic<bool> iptal{false};
        http::HttpClient client;
        // Far longer than the test should take, so that a time-out cannot be what ends the
        // request.
        client.setLimits({20, 20});
        client.setCancelFlag(&iptal);
        QElapsedTimer t;
        t.start();
        std::atomic<qint64> kaldirildi{-1};
        std::thread kaldiran([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            // Noted before the flag goes up, so the measured delay can only come out too long,
            // never too short. Raised at 200 ms and ended at 600 ms, for example, counts as 400
            // and passes.
            kaldirildi = t.elapsed();
            iptal = true;
        });
        const http::Response r = client.get(sessiz.adres(QStringLiteral("/x"), QString::fromLatin1(sema)));
        const qint64 bitti = t.elapsed();
        // Has to come before kaldirildi is read below, and a thread still joinable when destroyed
        // would end the program.
        kaldiran.join();
        EXPECT_LT(bitti - kaldirildi, 500);
        EXPECT_EQ(r.error, int(CURLE_ABORTED_BY_CALLBACK));
        // A cancelled request has no message: there is no failure to tell the user about.
        EXPECT_TRUE(http::failureMessage(r.error).isEmpty());
        // Raised before the request: nothing is sent at all.
        EXPECT_EQ(client.get(sessiz.adres(QStringLiteral("/y"))).error, int(CURLE_ABORTED_BY_CALLBACK));
    }
}

// The user hears of every failure in Turkish words of his own, never in
// libcurl's English.
TEST(HttpClient, FailuresAreToldInTurkish)
{
    LoopbackHttpServer server;
    server.enqueue(CannedReply::closed());
    testsupport::SessizSunucu sessiz;
    http::HttpClient client;
    http::Limits l;
    // Both limits are cut to 300 ms so that the late case runs into its time-out quickly.
    l.connectMilliseconds = l.totalMilliseconds = 300;
    client.setLimits(l);
    struct Case {
        const char* what;
        QString url;
        int code;
        QString message;
    } cases[] = {
        {"dropped", server.url("/x"), CURLE_GOT_NOTHING, QStringLiteral("sunucuyla bağlantı yarıda kesildi")},
        {"late", sessiz.adres(QStringLiteral("/y")), CURLE_OPERATION_TIMEDOUT, QStringLiteral("sunucu zamanında yanıt vermedi")},
        {"refused", QStringLiteral("http://127.0.0.1:1/x"), CURLE_COULDNT_CONNECT,
         QStringLiteral("sunucuya bağlanılamadı")},
        {"no scheme", QStringLiteral("file:///etc/passwd"), CURLE_UNSUPPORTED_PROTOCOL, QStringLiteral("adres geçersiz")},
    };
    // One client goes through all the cases, so a failed request must leave it fit for the next.
    // Only the first case uses up the queued reply.
    for (const Case& c : cases) {
        const http::Response r = client.get(c.url);
        EXPECT_EQ(r.error, c.code) << c.what;
        EXPECT_EQ(http::failureMessage(r.error), c.message) << c.what;
    }
    // The codes no loopback exchange can give.
    EXPECT_EQ(http::failureMessage(CURLE_COULDNT_RESOLVE_HOST),
              QStringLiteral("sunucu bulunamadı (ağ bağlantısını ve adresi denetleyin)"));
    EXPECT_EQ(http::failureMessage(CURLE_PEER_FAILED_VERIFICATION),
              QStringLiteral("sunucunun güvenlik sertifikası doğrulanamadı"));
    EXPECT_EQ(http::failureMessage(CURLE_OK), QString());
}
