#include "eregister/app/BeklemeliIstemci.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/SessizSunucu.h"

#include <QElapsedTimer>
#include <QTimer>
#include <curl/curl.h>
#include <gtest/gtest.h>

using namespace eregister;

// While a server never answers, the caller's events run on, the wait is
// bounded by the client's limit, and a cancel ends it at once.
TEST(BeklemeliIstemci, EventsRunOnWhileTheServerNeverAnswers)
{
    testsupport::SessizSunucu sessiz;
    ASSERT_TRUE(sessiz.hazir());
    struct Durum {
        const char* ad;
        int sinirMs;
        int iptalMs;   // -1: not cancelled
        int hata;
    } durumlar[] = {
        {"bounded by the limit", 400, -1, CURLE_OPERATION_TIMEDOUT},
        {"cancelled", 20000, 150, CURLE_ABORTED_BY_CALLBACK},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        BeklemeliIstemci istemci;
        http::Limits l;
        l.connectMilliseconds = l.totalMilliseconds = d.sinirMs;
        istemci.setLimits(l);
        QList<bool> durumlar;
        istemci.beklemeDegisti = [&](bool b) { durumlar << b; };
        int tik = 0;
        QTimer saat;
        QObject::connect(&saat, &QTimer::timeout, [&] { ++tik; });
        saat.start(50);
        if (d.iptalMs >= 0) QTimer::singleShot(d.iptalMs, [&] { istemci.iptal(); });
        QElapsedTimer t;
        t.start();
        const http::Response r = istemci.get(sessiz.adres(QStringLiteral("/Services/e-okul/eokulconstant1.asp")));
        EXPECT_LT(t.elapsed(), 3000);
        EXPECT_EQ(r.error, d.hata);
        EXPECT_GE(tik, 2);   // the caller's timer kept firing during the request
        EXPECT_EQ(durumlar, (QList<bool>{true, false}));
        if (d.iptalMs < 0) continue;
        // Cancelled, it asks nothing until the cancel is lifted.
        EXPECT_EQ(istemci.get(sessiz.adres(QStringLiteral("/x"))).error, int(CURLE_ABORTED_BY_CALLBACK));
        istemci.iptalKaldir();
        testsupport::LoopbackHttpServer sunucu;
        sunucu.enqueue(testsupport::CannedReply::ok("2.0.0.1"));
        const http::Response ikinci = istemci.get(sunucu.url(QStringLiteral("/update/Kayitgecir/versiyon.txt")));
        EXPECT_TRUE(ikinci.ok());
        EXPECT_EQ(ikinci.body, "2.0.0.1");
    }
}
