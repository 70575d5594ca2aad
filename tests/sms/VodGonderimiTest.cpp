/*
 * Drives the sending of text messages from the envelope to the log, mostly against VodGecidiIkizi,
 * a loopback gateway reached over https. The VodGecidi tests take the envelope, the cutting of
 * replies, the headers, the refusal of unprotected addresses and the time limit one by one. The
 * VodGonderimi tests then run whole passes: a recipient list is split into requests, each reply is
 * interpreted, accepted rows are marked "1" and logged, and a later pass takes up the unmarked
 * ones. Replies have to be queued before the send that should meet them, because a double with an
 * empty queue answers "OK <n>". Results are read back from the requests the double recorded and
 * from the SMSLog and SMSDetay tables.
 */
#include "sms/VodGecidi.h"
#include "sms/VodGonderimi.h"
#include "sms/VodVeritabani.h"

#include "platform/http/HttpClient.h"
#include "tests/sms/VodGecidiIkizi.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/students/OgrenciFixture.h"

#include <QElapsedTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace sms;

namespace {

// A well-formed body: the texts of the request's elements.
QMap<QString, QString> Elemanlar(const QByteArray& govde)
{
    // Only elements in the operation's own namespace are collected, so the SOAP envelope and body
    // around them stay out of the map.
    QMap<QString, QString> m;
    QXmlStreamReader r(govde);
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.namespaceUri() == QLatin1String("http://tempuri.org/")) {
            const QString ad = r.name().toString();
            // ReceiveSMS has child elements, and readElementText raises an error on those by
            // default; it is stepped over so that the loop reaches its children.
            if (ad != QLatin1String("ReceiveSMS")) m.insert(ad, r.readElementText());
        }
    }
    // atEnd is also true after a parse error, so a broken body ends the loop quietly and only this
    // check tells it from a complete one.
    EXPECT_FALSE(r.hasError()) << qPrintable(r.errorString());
    return m;
}

// Number, phone and message all carry the row number, so a request or a log row shows which
// recipient it belongs to: row 230 has the phone 00905320000230 and the text "Mesaj 230".
AliciListesi Liste(int n)
{
    AliciListesi l;
    for (int i = 1; i <= n; ++i)
        l.push_back({QString::number(i), QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad"), QStringLiteral("9-A"),
                     QStringLiteral("V"), QStringLiteral("0090532%1").arg(i, 7, 10, QLatin1Char('0')),
                     QStringLiteral("Mesaj %1").arg(i), QString(), QString()});
    return l;
}

// Sets just the account and the package size n. With kCokluMesaj n is the number of recipients in
// a request; with kDagitim the first pass takes twice as many.
VodAyarlari Paket(int n)
{
    VodAyarlari a;
    a.SmsKullanici = QStringLiteral("okul");
    a.SmsSifre = QStringLiteral("sifre");
    a.SmsPaket = n;
    return a;
}

// The numbers of each request the double received.
QList<int> Partiler(const smstest::VodGecidiIkizi& ikiz)
{
    QList<int> l;
    // The numbers stand in one gsms element, separated by U+00AE. Text without a separator splits
    // into one part, so a request for a single recipient counts as 1.
    for (const auto& r : ikiz.istekler()) l << Elemanlar(r.body).value(QStringLiteral("gsms")).split(QChar(0xAE)).size();
    return l;
}

class VodGonderimTest : public studenttest::OgrenciFixture {
protected:
    // Binds the account and the double's address into the function a pass calls for each request
    // with method, numbers and texts. It captures this for istemci_, so it must not outlive the
    // fixture. The message type sent is "O" here whatever type the VodGonderimi was given; a
    // different type shows up only in the log.
    VodGonderimi::Istek istek(smstest::VodGecidiIkizi& ikiz)
    {
        return [this, s = ikiz.sunucu()](const QString& m, const QString& n, const QString& t) {
            return SmsWsGonder(istemci_, s, QStringLiteral("okul"), QStringLiteral("sifre"), m, QStringLiteral("O"), n, t);
        };
    }
    qint64 vodSayi(const QString& sql)
    {
        db::Database v = SMSdatabaseopen();
        return v.scalar(sql).asInt();
    }
    http::HttpClient istemci_;
};

}  // namespace

// Callers join numbers and texts with kAyirac, while the envelope separates them with U+00AE, the
// bytes C2 AE in UTF-8. The control character 06 must not get through, as XML 1.0 does not allow
// it.
TEST(VodGecidi, ZarfIkiNumaraIkiMesaj)
{
    const QString n = QStringLiteral("00905321111111") + kAyirac + QStringLiteral("00905332222222");
    const QString m = QStringLiteral("Ali\"nin notu") + kAyirac + QStringLiteral("Veli'ye");
    const QByteArray zarf = ZarfYaz(QStringLiteral("http://tempuri.org/"), QStringLiteral("u"), QStringLiteral("p"),
                                    QStringLiteral("MULTIPLE"), QStringLiteral("O"), n, m);
    EXPECT_FALSE(zarf.contains('\x06'));
    // The literal is in two pieces because a hex escape swallows every hex digit after it: \xae
    // directly followed by 0090 would be read as one oversized escape.
    EXPECT_TRUE(zarf.contains("00905321111111\xc2\xae" "00905332222222"));
    const auto e = Elemanlar(zarf);
    // QMap returns its keys sorted, so this compares the set of names only; the order in the
    // envelope is checked below by position.
    EXPECT_EQ(e.keys(), (QStringList{"gsms", "mesajTuru", "messages", "method", "password", "username"}));
    EXPECT_EQ(e.value("messages"), QStringLiteral("Ali`nin notu®Veli`ye"));
    EXPECT_EQ(e.value("method"), QStringLiteral("MULTIPLE"));
    // Elements in the order of the operation.
    const qsizetype u = zarf.indexOf("<username>"), p = zarf.indexOf("<password>"), me = zarf.indexOf("<method>"),
                    t = zarf.indexOf("<mesajTuru>"), g = zarf.indexOf("<gsms>"), ms = zarf.indexOf("<messages>");
    EXPECT_TRUE(u < p && p < me && me < t && t < g && g < ms);
    EXPECT_TRUE(zarf.startsWith("<soap:Envelope"));
}

TEST(VodGecidi, MetindekiAyiracIsaretiMesajlariKaydirmaz)
{
    // A title holding "®" heads every message: the gateway must still see
    // two messages for two numbers, each recipient's own.
    const QString n = QStringLiteral("00905321111111") + kAyirac + QStringLiteral("00905332222222");
    const QString m = QStringLiteral("Okul®-Ali 2 gun") + kAyirac + QStringLiteral("Okul®-Veli 5 gun");
    const QByteArray zarf = ZarfYaz(QStringLiteral("http://tempuri.org/"), QStringLiteral("u"), QStringLiteral("p"),
                                    QStringLiteral("MULTIPLE"), QStringLiteral("O"), n, m);
    // If the ® of the title reached the envelope, this split would give four parts for two numbers
    // ("Okul", "-Ali 2 gun", "Okul", "-Veli 5 gun") and texts would go to the wrong recipients. It
    // has to become a blank before the separators are written as ®.
    const QStringList mesajlar = Elemanlar(zarf).value("messages").split(QChar(0x00AE));
    EXPECT_EQ(mesajlar, (QStringList{"Okul -Ali 2 gun", "Okul -Veli 5 gun"}));
}

// Quotes in a message are replaced by a backtick, but the account must come back from the parser
// character for character, since an altered password would no longer match. It is therefore only
// escaped.
TEST(VodGecidi, DegerlerKacislanirHesapYazildigiGibi)
{
    const QByteArray zarf = ZarfYaz(QStringLiteral("http://tempuri.org/"), QStringLiteral("a&b<c'd"),
                                    QStringLiteral("p\"'&"), QStringLiteral("SEND"), QStringLiteral("O"),
                                    QStringLiteral("00905321111111"), QStringLiteral("Tom & Jerry <3"));
    const auto e = Elemanlar(zarf);
    EXPECT_EQ(e.value("username"), QStringLiteral("a&b<c'd"));
    EXPECT_EQ(e.value("password"), QStringLiteral("p\"'&"));
    EXPECT_EQ(e.value("messages"), QStringLiteral("Tom & Jerry <3"));
}

// basarili says that a text could be taken from the reply, not that the gateway accepted the
// message: "ERROR 4" and an HTML page both count as success, and YanitiYorumla judges them later.
// A reply without the result tag is passed on whole, and the tag is matched with its case, as the
// last row shows.
TEST(VodGecidi, YanitKesimiTablosu)
{
    struct Satir {
        QString cevap;
        bool basarili;
        QString yanit;
    };
    const QString html = QString::fromUtf8(smstest::VodGecidiIkizi::kHtml);
    const Satir tablo[] = {
        {QString::fromUtf8(smstest::SoapYaniti("OK 123456")), true, QStringLiteral("OK 123456")},
        {QString::fromUtf8(smstest::SoapYaniti("ERROR 4")), true, QStringLiteral("ERROR 4")},
        {QString::fromUtf8(smstest::SoapYaniti("OK")), true, QStringLiteral("OK")},
        {html, true, html},
        {QStringLiteral("OK 5"), true, QStringLiteral("OK 5")},
        {QStringLiteral("<a></a><ReceiveSMSResult>OK 1</ReceiveSMSResult>"), false, QString()},
        {QStringLiteral("<receivesmsresult>OK 1</receivesmsresult>"), true,
         QStringLiteral("<receivesmsresult>OK 1</receivesmsresult>")},
    };
    for (const Satir& s : tablo) {
        const YanitAyiklama a = YanitAyikla(s.cevap);
        EXPECT_EQ(a.basarili, s.basarili) << qPrintable(s.cevap);
        EXPECT_EQ(a.yanit, s.yanit);
    }
}

TEST(VodGecidi, BasliklarSiraliYanitlarIkizden)
{
    smstest::VodGecidiIkizi ikiz;
    ikiz.sonuc("OK 123456");
    ikiz.sonuc("ERROR 4");
    ikiz.html();
    ikiz.soapHatasi();
    ikiz.kapat();
    http::HttpClient istemci;
    const auto gonder = [&] {
        return SmsWsGonder(istemci, ikiz.sunucu(), QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("SEND"),
                           QStringLiteral("O"), QStringLiteral("00905321111111"), QStringLiteral("x"));
    };
    // The five calls use up the five queued replies in order, so a call added or removed here
    // shifts every expectation after it.
    EXPECT_EQ(gonder(), QStringLiteral("OK 123456"));
    EXPECT_EQ(gonder(), QStringLiteral("ERROR 4"));
    EXPECT_EQ(gonder(), QString::fromUtf8(smstest::VodGecidiIkizi::kHtml));
    // Status 500 is still an answer, so its body is returned like any other. Only a failed
    // exchange, such as the dropped connection below, produces a text starting with "Error: ".
    EXPECT_EQ(gonder(), QString::fromUtf8(smstest::VodGecidiIkizi::kSoapHatasi));
    EXPECT_TRUE(gonder().startsWith(QLatin1String("Error: "))) << "dropped connection";

    const auto r = ikiz.istekler().at(0);
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/Service1.asmx");
    const QList<QByteArray> adlar = r.headerNames();
    // One of the headers really is named POST, with the value "/// HTTP/1.1". The loop requires
    // these four in this relative order and lets other headers stand between them.
    const QList<QByteArray> bizim = {"Content-Type", "SOAPAction", "POST", "Accept"};
    qsizetype onceki = -1;
    for (const QByteArray& ad : bizim) {
        const qsizetype i = adlar.indexOf(ad);
        ASSERT_GE(i, 0) << ad.constData();
        EXPECT_GT(i, onceki) << ad.constData();
        onceki = i;
    }
    EXPECT_EQ(r.header("SOAPAction"), "http://tempuri.org/ReceiveSMS");
    EXPECT_EQ(r.header("POST"), "/// HTTP/1.1");
    EXPECT_EQ(r.header("Content-Type"), "text/xml; charset=utf-8");
    // With an Expect header the client would hold back the body until the server answers 100
    // Continue. Header names ignore case, hence the lowering.
    EXPECT_FALSE(r.headerBlock.toLower().contains("expect:"));
}

TEST(VodGecidi, HesapYalnizcaDogrulanmisTlsIleGider)
{
    // A plain server that would take the account if it were sent.
    testsupport::LoopbackHttpServer duz;
    const QString hp = QStringLiteral("127.0.0.1:%1/").arg(duz.port());
    smstest::VodGecidiIkizi ikiz;
    struct Satir {
        QString adres;
        bool dogrula;
    };
    // The first rows try other schemes, letter case, leading blanks, a missing scheme and a
    // missing host. The last one keeps the double's working https address, so nothing but the
    // switched-off certificate check can stop it.
    const Satir satirlar[] = {
        {QStringLiteral("http://") + hp, true},
        {QStringLiteral("HTTP://") + hp, true},
        {QStringLiteral("  http://") + hp, true},
        {QStringLiteral("ftp://") + hp, true},
        {hp, true},
        {QStringLiteral("https://"), true},
        {ikiz.sunucu().adres, false},   // https, but its certificate not checked
    };
    for (const Satir& r : satirlar) {
        VodSunucusu sunucu = ikiz.sunucu();
        sunucu.adres = r.adres;
        http::HttpClient istemci;
        istemci.setVerifyPeer(r.dogrula);
        const QString y = SmsWsGonder(istemci, sunucu, QStringLiteral("okulhesabi"), QStringLiteral("gizlisifre"),
                                      QStringLiteral("SEND"), QStringLiteral("O"), QStringLiteral("1"),
                                      QStringLiteral("x"));
        // The number -1 marks a refusal made before any connection, unlike the 28 and 60 of the
        // timeout and certificate tests, which come from an attempted exchange.
        EXPECT_TRUE(y.startsWith(QLatin1String("Error: -1 - "))) << qPrintable(r.adres) << qPrintable(y);
        EXPECT_TRUE(y.contains(QLatin1String("linux.conf")) && y.contains(QLatin1String("\"adres=\"")))
            << qPrintable(y);
        EXPECT_TRUE(YanitiYorumla(y).mesajKutusu);
    }
    // The error text alone would not show that the account stayed here. Both servers are running
    // and record what arrives, so their empty lists do.
    EXPECT_TRUE(duz.requests().isEmpty());
    EXPECT_TRUE(ikiz.istekler().isEmpty());
    // The address of the last row passes the address check by itself, which confirms that the row
    // was refused because of setVerifyPeer(false).
    EXPECT_TRUE(GuvenliAdresMi(ikiz.sunucu().adres));
    EXPECT_TRUE(GuvensizAdresMetni(u"hesapSayfasi").contains(QLatin1String("\"hesapSayfasi=\"")));
}

// A gateway whose certificate is not trusted: the reply says so in Turkish,
// keeping the library's number, never its English words.
TEST(VodGecidi, ReddedilenSertifikaTurkceSoylenir)
{
    smstest::VodGecidiIkizi ikiz;
    // Has to follow the construction of the double, whose constructor registers its own
    // certificate and would undo an earlier reset.
    http::setHttpTrustedCertificates(QString());  // the double's certificate is trusted by nothing
    http::HttpClient istemci;
    const QString y = SmsWsGonder(istemci, ikiz.sunucu(), QStringLiteral("u"), QStringLiteral("p"),
                                  QStringLiteral("SEND"), QStringLiteral("O"), QStringLiteral("1"), QStringLiteral("x"));
    EXPECT_TRUE(y.startsWith(QLatin1String("Error: 60 - "))) << qPrintable(y);
    EXPECT_TRUE(y.endsWith(QStringLiteral("Sunucunun güvenlik sertifikası doğrulanamadı."))) << qPrintable(y);
    EXPECT_FALSE(y.contains(QLatin1String("SSL"))) << qPrintable(y);
    EXPECT_TRUE(YanitiYorumla(y).mesajKutusu);
    // The handshake fails before any HTTP is exchanged, so the double has no request to record.
    EXPECT_TRUE(ikiz.istekler().isEmpty());
}

TEST(VodGecidi, ZamanAsimiHataYanitiVerir)
{
    smstest::VodGecidiIkizi ikiz;
    ikiz.gecikme(3000);
    http::HttpClient istemci;
    istemci.setLimits({15, 60, 0, 300});
    QElapsedTimer t;
    t.start();
    const QString y = SmsWsGonder(istemci, ikiz.sunucu(), QStringLiteral("u"), QStringLiteral("p"),
                                  QStringLiteral("SEND"), QStringLiteral("O"), QStringLiteral("1"), QStringLiteral("x"));
    // The reply is held back for 3000 ms. Returning in under 2500 ms means that the client's own
    // limit ended the call, not the late reply.
    EXPECT_LT(t.elapsed(), 2500);
    EXPECT_TRUE(y.startsWith(QLatin1String("Error: 28 - "))) << qPrintable(y);
    EXPECT_TRUE(YanitiYorumla(y).mesajKutusu);
}

TEST(VodGonderimi, YanitlarinAnlami)
{
    struct Satir {
        const char* yanit;
        bool kabul;
        const char16_t* oturum;
        const char16_t* durum;
        bool kutu;
    };
    // Acceptance needs an upper-case "OK"; what follows the blank is the session id, which stays
    // empty for a bare "OK". Errors 2 to 6 have texts of their own and no message box. Whatever
    // else comes, including "ERROR 7", "ok 1" and transport errors, gets the general text and asks
    // for the box.
    const Satir tablo[] = {
        {"OK 123456", true, u"123456", u"Mesaj Gönderildi.", false},
        {"OK", true, u"", u"Mesaj Gönderildi.", false},
        {"ERROR 2", false, u"", u"Mesaj miktarınız yetersiz.", false},
        {"ERROR 3", false, u"", u"Kullanıcı AKTİF değil.", false},
        {"ERROR 4", false, u"", u"Kullanıcı Adı/Şifresi Hatalı!", false},
        {"ERROR 5", false, u"", u"Kullanıcı Adı Eksik.", false},
        {"ERROR 6", false, u"", u"Oparatör (VOD sunucu) bağlantısı sağlanamadı.", false},
        {"ERROR 7", false, u"", u"Mesaj Gönderilemedi.", true},
        {"ok 1", false, u"", u"Mesaj Gönderilemedi.", true},
        {"Error: 7 - Couldn't connect to server", false, u"", u"Mesaj Gönderilemedi.", true},
    };
    for (const Satir& s : tablo) {
        const YanitAnlami a = YanitiYorumla(QString::fromUtf8(s.yanit));
        EXPECT_EQ(a.kabul, s.kabul) << s.yanit;
        EXPECT_EQ(a.oturum, QString::fromUtf16(s.oturum));
        EXPECT_EQ(a.durumMetni, QString::fromUtf16(s.durum));
        EXPECT_EQ(a.mesajKutusu, s.kutu);
    }
}

// Free text to many (kDagitim) starts with twice the package size, so Paket(100) splits 230
// recipients into 200 and 30, and the second request begins with "Mesaj 201".
TEST_F(VodGonderimTest, SerbestMetin230AliciIkiIstekLogVeIsaretler)
{
    smstest::VodGecidiIkizi ikiz;
    ikiz.sonuc("OK 111");
    ikiz.sonuc("OK 222");
    VodGonderimi g(Liste(230), kDagitim, QStringLiteral("O"), QStringLiteral("20261214101010123"), Paket(100));
    g.etkinlestir();
    const GecisSonucu s = g.gonder(istek(ikiz), VodDbLogYazici());
    EXPECT_TRUE(s.hepsiGitti);
    EXPECT_EQ(Partiler(ikiz), (QList<int>{200, 30}));
    const auto e = Elemanlar(ikiz.istekler().at(1).body);
    EXPECT_EQ(e.value("method"), QStringLiteral("MULTIPLE"));
    EXPECT_EQ(e.value("messages").split(QChar(0xAE)).size(), 30);
    EXPECT_EQ(e.value("messages").split(QChar(0xAE)).first(), QStringLiteral("Mesaj 201"));
    EXPECT_EQ(g.gonderilen(), 230);
    // Each accepted request adds one SMSLog row under the KayitID of the pass, and each recipient
    // one SMSDetay row under the session id from the reply. Two requests therefore give 2 log
    // rows, with 200 details for session 111.
    EXPECT_EQ(vodSayi(QStringLiteral("SELECT COUNT(*) FROM SMSLog WHERE KayitID='20261214101010123'")), 2);
    EXPECT_EQ(vodSayi(QStringLiteral("SELECT MesajSayisi FROM SMSLog WHERE SessionID='222'")), 30);
    EXPECT_EQ(vodSayi(QStringLiteral("SELECT COUNT(*) FROM SMSDetay WHERE SessionID='111'")), 200);
    EXPECT_EQ(vodSayi(QStringLiteral("SELECT MesajMethod FROM SMSLog WHERE SessionID='111'")), 3);
    db::Database v = SMSdatabaseopen();
    EXPECT_EQ(v.scalar(QStringLiteral("SELECT AktifDonem FROM SMSLog WHERE SessionID='111'")).asString(),
              QStringLiteral("2026-2027"));
    EXPECT_EQ(v.scalar(QStringLiteral("SELECT Telefon FROM SMSDetay WHERE OgrNo=230")).asString(),
              QStringLiteral("00905320000230"));
}

// kCokluMesaj uses the package size undoubled. Of 80 rows the first two requests take 25 each; the
// third is refused, which ends the pass with 50 rows marked and logged and 30 left.
TEST_F(VodGonderimTest, DogumGunuIkinciIstekHataVerirseYenidenYalnizKalanlar)
{
    smstest::VodGecidiIkizi ikiz;
    ikiz.sonuc("OK 1");
    ikiz.sonuc("OK 2");
    ikiz.sonuc("ERROR 2");
    VodGonderimi g(Liste(80), kCokluMesaj, QStringLiteral("G"), QStringLiteral("K"), Paket(25));
    g.etkinlestir();
    GecisSonucu s = g.gonder(istek(ikiz), VodDbLogYazici());
    EXPECT_FALSE(s.hepsiGitti);
    EXPECT_EQ(s.durumMetni, QStringLiteral("Mesaj miktarınız yetersiz."));
    EXPECT_FALSE(s.mesajKutusu);
    EXPECT_EQ(g.gonderilen(), 50);
    for (int i = 0; i < 80; ++i) EXPECT_EQ(g.liste()[i].durum == QLatin1String("1"), i < 50) << i;
    EXPECT_EQ(vodSayi(QStringLiteral("SELECT COUNT(*) FROM SMSDetay")), 50);

    // The queue is empty by now, so the double answers "OK 100001" and "OK 100002". The 30
    // unmarked rows go out as 25 and 5.
    s = g.gonder(istek(ikiz), VodDbLogYazici());
    EXPECT_TRUE(s.hepsiGitti);
    EXPECT_EQ(Partiler(ikiz), (QList<int>{25, 25, 25, 25, 5}));
    // The second pass began with the first unmarked row.
    EXPECT_TRUE(Elemanlar(ikiz.istekler().at(3).body).value("gsms").startsWith(QLatin1String("00905320000051")));
    EXPECT_EQ(vodSayi(QStringLiteral("SELECT COUNT(*) FROM SMSDetay")), 80);
    EXPECT_EQ(vodSayi(QStringLiteral("SELECT COUNT(*) FROM SMSLog WHERE MesajTuru='G'")), 4);
}

TEST_F(VodGonderimTest, SerbestMetinHatadanSonraPaketTekKat)
{
    smstest::VodGecidiIkizi ikiz;
    ikiz.html();
    VodGonderimi g(Liste(60), kDagitim, QStringLiteral("O"), QStringLiteral("K"), Paket(25));
    g.etkinlestir();
    GecisSonucu s = g.gonder(istek(ikiz), VodDbLogYazici());
    EXPECT_TRUE(s.mesajKutusu);
    EXPECT_EQ(s.sonYanit, QString::fromUtf8(smstest::VodGecidiIkizi::kHtml));
    EXPECT_EQ(g.gonderilen(), 0);
    s = g.gonder(istek(ikiz), VodDbLogYazici());
    // The first pass tried 50 rows, twice the package of 25, and marked none. After that failure
    // the size drops to a single package, so the same 60 rows go as 25, 25 and 10.
    EXPECT_EQ(Partiler(ikiz), (QList<int>{50, 25, 25, 10}));
}

TEST_F(VodGonderimTest, TekAliciTekMesajIkiCiplakOkCakismaz)
{
    smstest::VodGecidiIkizi ikiz;
    ikiz.sonuc("OK");
    ikiz.sonuc("OK");
    for (int i = 0; i < 2; ++i) {
        VodGonderimi g(Liste(1), kDagitim, QStringLiteral("O"), QStringLiteral("K%1").arg(i), Paket(100));
        g.etkinlestir();
        // The list was handed over as kDagitim, but with one recipient the method becomes
        // kTekMesaj, which goes out as SEND.
        EXPECT_EQ(g.method(), kTekMesaj);
        const GecisSonucu s = g.gonder(istek(ikiz), VodDbLogYazici());
        EXPECT_TRUE(s.hepsiGitti);
        EXPECT_TRUE(s.logHatalari.isEmpty()) << qPrintable(s.logHatalari.join(u'\n'));
    }
    EXPECT_EQ(Elemanlar(ikiz.istekler().at(0).body).value("method"), QStringLiteral("SEND"));
    // A bare "OK" brings no session id, and it is stored as NULL. Two such sends can then stand
    // side by side, whereas a repeated id such as "OK 1" makes the log write fail, as in the next
    // test.
    EXPECT_EQ(vodSayi(QStringLiteral("SELECT COUNT(*) FROM SMSLog WHERE SessionID IS NULL")), 2);
    EXPECT_EQ(vodSayi(QStringLiteral("SELECT COUNT(*) FROM SMSDetay WHERE SessionID IS NULL")), 2);
}

TEST_F(VodGonderimTest, LogYazilamazsaIsaretKalirHataBildirilir)
{
    smstest::VodGecidiIkizi ikiz;
    ikiz.sonuc("OK 1");
    ikiz.sonuc("OK 1");  // a session id already in the log
    VodGonderimi g(Liste(3), kCokluMesaj, QStringLiteral("O"), QStringLiteral("K"), Paket(2));
    g.etkinlestir();
    const GecisSonucu s = g.gonder(istek(ikiz), VodDbLogYazici());
    // The gateway has accepted the messages even though the second log write failed. The rows keep
    // their marks, because clearing them would send the same text to the same people again.
    EXPECT_TRUE(s.hepsiGitti);
    EXPECT_EQ(g.gonderilen(), 3);
    ASSERT_EQ(s.logHatalari.size(), 1);
    EXPECT_EQ(s.logHatalari.first(), kLogYazilamadiMetni.toString());
    // The failed log left nothing half written.
    EXPECT_EQ(vodSayi(QStringLiteral("SELECT COUNT(*) FROM SMSDetay")), 2);
    // Nothing goes out again.
    EXPECT_FALSE(g.gonder(istek(ikiz), VodDbLogYazici()).istekSayisi);
}

TEST_F(VodGonderimTest, CalisirkenIkinciGecisBaslamaz)
{
    VodGonderimi g(Liste(3), kCokluMesaj, QStringLiteral("O"), QStringLiteral("K"), Paket(1));
    g.etkinlestir();
    int istekler = 0;
    // Starts as true so that the test also fails if the nested call is never made.
    bool ikinciBasladi = true;
    const GecisSonucu s = g.gonder(
        [&](const QString&, const QString&, const QString&) {
            ++istekler;
            // Calls gonder from inside the running pass, as a click handled during a slow request
            // might. The nested pass must not start, since it would find rows the outer one has
            // not marked yet and send them a second time.
            if (istekler == 1) ikinciBasladi = g.gonder([](auto&&...) { return QStringLiteral("OK 9"); }, {}).basladi;
            return QStringLiteral("OK %1").arg(istekler);
        },
        {});
    EXPECT_FALSE(ikinciBasladi);
    // Three recipients at one per request make three requests. The nested attempt neither adds to
    // them nor cuts the outer pass short.
    EXPECT_EQ(s.istekSayisi, 3);
    EXPECT_EQ(istekler, 3);
}
