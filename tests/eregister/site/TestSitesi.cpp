/*
 * Runs a small school site over HTTPS and a separate plain HTTP service that publishes the site's
 * addresses and element names. The constructor makes a short-lived certificate and starts both
 * servers, whose requests go to yanit() and servisYaniti(). Signing in stores a session id in
 * oturum_, and the pages behind the sign-in compare the request's cookie with it. Tests steer
 * later answers through setters, which share mutex_ with the two handlers. The delay set for a
 * path is added at the end of yanit(), whichever branch answered.
 */
#include "tests/eregister/site/TestSitesi.h"

#include "tests/support/Bekleme.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QProcess>
#include <QSslCertificate>
#include <QUrlQuery>
#include <QUuid>

namespace testsupport {

namespace {

// The macro comes from the build and has to be a string literal, as QStringLiteral accepts nothing
// else.
QString sayfaKlasoru()
{
    return QStringLiteral(KONAKLIK_ESITE_KLASORU);
}

}  // namespace

// Decodes a posted form body. When a field occurs more than once the last value read wins, and an
// empty body gives an empty table.
QHash<QString, QString> formAlanlari(const QByteArray& govde)
{
    QByteArray b = govde;
    // QUrlQuery does not read a plus as a space, so it is turned into %20 before decoding. A typed
    // plus arrives as %2B and survives: "A+B%2BC" becomes "A B+C".
    b.replace('+', "%20");
    QHash<QString, QString> alanlar;
    const QUrlQuery q(QString::fromLatin1(b));
    for (const auto& [ad, deger] : q.queryItems(QUrl::FullyDecoded)) alanlar.insert(ad, deger);
    return alanlar;
}

// The ampersand is replaced first so that the entities added afterwards are not escaped again.
QString htmlKac(QString s)
{
    return s.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'"', QStringLiteral("&quot;"));
}

// Any early return leaves server_ and servis_ empty, and the methods that ask them for a port or
// for requests must not be called then.
TestSitesi::TestSitesi()
{
    const QString sertifika = klasor_.filePath(QStringLiteral("cert.pem"));
    const QString anahtar = klasor_.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    // The address is given as a subjectAltName because clients check an IP address there and not
    // in the common name. -nodes leaves the key without a passphrase, so it can be loaded
    // unattended.
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                   anahtar, "-out", sertifika, "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                   "subjectAltName=IP:127.0.0.1"});
    // waitForFinished() is also false when openssl cannot be started, so a machine without it ends
    // here too.
    if (!openssl.waitForFinished(testsupport::kBaskaSurecBeklemesiMs) || openssl.exitCode() != 0) return;
    QFile c(sertifika);
    if (!c.open(QIODevice::ReadOnly)) return;
    // The digest identifies this one self-signed certificate, which no authority vouches for. It
    // is new for each TestSitesi, so the value cannot be fixed in a test.
    parmakIzi_ = QSslCertificate(c.readAll()).digest(QCryptographicHash::Sha256);
    // One site serves a whole suite, however long a loaded machine takes
    // over it; the site stops its servers when it goes.
    constexpr int kOmur = 60 * 60 * 1000;
    // Only this server gets the certificate and key, in line with the https and http prefixes in
    // site() and servis(). It has to exist before servis_ starts, because the service's list asks
    // server_ for its port.
    server_ = std::make_unique<LoopbackHttpServer>([this](const RecordedRequest& r) { return yanit(r); }, kOmur,
                                                   sertifika, anahtar);
    servis_ = std::make_unique<LoopbackHttpServer>([this](const RecordedRequest& r) { return servisYaniti(r); }, kOmur);
}

QString TestSitesi::servis() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(servis_->port());
}

void TestSitesi::sabitServisi(SabitServisi durum)
{
    QMutexLocker kilit(&mutex_);
    sabitServisi_ = durum;
}

// An empty text means that no version is published, and the version path then answers 404.
void TestSitesi::yayimlananSurum(const QByteArray& metin)
{
    QMutexLocker kilit(&mutex_);
    yayimlananSurum_ = metin;
}

// The lock is held for the whole answer, so a setter cannot change the state halfway.
// sabitListesi() is called under it and must not take mutex_ itself.
CannedReply TestSitesi::servisYaniti(const RecordedRequest& istek)
{
    QMutexLocker kilit(&mutex_);
    if (istek.method == "GET" && istek.path == "/Services/e-okul/eokulconstant1.asp") {
        switch (sabitServisi_) {
        case SabitServisi::Normal: return CannedReply::ok(sabitListesi().toUtf8());
        case SabitServisi::Bos: return CannedReply::ok({});
        // Each separator of the real list is widened: "a|1;b|2" becomes "a|1;;bozuk;b|2".
        // webLoginURL also comes once without a value before the real entry and once with another
        // address after it, so a reader that lets the last one win ends up at the wrong place.
        case SabitServisi::Bozuk:
            // Empty items, items without a bar and a bar without a key, before,
            // between and after the real ones.
            return CannedReply::ok(";;webLoginURL;webSinifPageURL;|yetim;" + sabitListesi().toUtf8().replace(';', ";;bozuk;") +
                                   ";webLoginURL|http://127.0.0.1:1/Giris.aspx;");
        case SabitServisi::SunucuHatasi: return CannedReply::ok("Sunucu hatası", "text/plain; charset=utf-8", 500);
        }
    }
    if (istek.method == "GET" && istek.path == "/update/Kayitgecir/versiyon.txt" && !yayimlananSurum_.isEmpty())
        return CannedReply::ok(yayimlananSurum_);
    return CannedReply::ok("yok", "text/plain", 404);
}

// The port is asked from the running server, so addresses are put together at the time of use and
// not stored.
QString TestSitesi::site() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(server_->port());
}

QString TestSitesi::adres(const QString& yol) const
{
    return site() + yol;
}

// Entries are key|value, parted by semicolons. One key follows a space, so a reader has to trim.
// The last entry has no semicolon because sabitler() brings its own. webDevamsizListele and
// webDevamsizOgrTCKimlikSpan occur in both lists and need the same value in each.
QString TestSitesi::sabitListesi() const
{
    const QString s = site();
    return QStringLiteral("webLoginURL|%1/Giris.aspx; webLoginPasswordURL|%1/Giris.aspx;"
                          "webMainPageURL|%1/AnaSayfa.aspx;webLoginKullaniciAdi|txtKullanici;"
                          "webLoginKullaniciSifre|txtParola;webLoginGuvenlikKod|txtKod;"
                          "webLoginKullaniciGiris|btnGirisYap;webKurumPageURL|%1/IlkOgretim/OKL/IOK01001.aspx;"
                          "webKurumAdi|lblKurumBilgi;webKurumOgretimYili|ddlYil;webKurumDonem|hdnDonem;"
                          "webKurumForm|frmKurum;webSinifPageURL|%1/IlkOgretim/OKL/IOK03001.aspx;"
                          "webDersOgretmenleriPageURL|%1/IlkOgretim/OKL/IOK04001.aspx;"
                          "webIOOgrenciResimPageURL|%1/IlkOgretim/OKL/IOK05001.aspx;"
                          "webNotlarPageURL|%1/IlkOgretim/OKL/IOK06001.aspx;"
                          "webDevamsizListele|Öğrencileri Listele;webDevamsizForm|frmYoklama;"
                          "webDevamsizKaydet|hdnYoklamaIslem;webDevamsizOgrTCKimlikOpt|rbTCKimlikIle;"
                          "webDevamsizOgrTCKimlik|txtOgrTCAra;webDevamsizOgrAraBtn|btnOgrAra;"
                          "webDevamsizOgrTCKimlikSpan|IOMPageHeader1_lblOgrenciTCNo;"
                          "webNotlarOgrenciTablo|tblOzurluDevam;"
                          "webNotlarSinifSubesi|ddlNotSinifSube;webNotlarDersAdi|ddlNotDers;webNotlarForm|frmNotGiris;"
                          "webNotlarListele|btnNotListele;webNotlar_Sinav1|chkSinav1;webNotlar_Sinav2|chkSinav2;"
                          "webNotlar_Sinav3|chkSinav3;webNotlar_Sinav4|chkSinav4;webNotlar_Proje1|chkProje1;"
                          "webNotlar_Proje2|chkProje2;webNotlar_Katilim1|chkKatilim1;webNotlar_Katilim2|chkKatilim2;"
                          "webNotlar_Katilim3|chkKatilim3;webNotlar_PGorev1|chkGorev1;webNotlar_PGorev2|chkGorev2;"
                          "webNotlar_PGorev3|chkGorev3;webNotlar_PGorev4|chkGorev4;webNotlar_PGorev5|chkGorev5;"
                          "webOgrenciNotOgrenciPageURL|%1/IlkOgretim/OGR/IOG07001.aspx;"
                          "webOgrenciNotPageURL|%1/IlkOgretim/OGR/IOG07002.aspx;webOgrenciNotOkulNoOpt|rbNotOkulNo;"
                          "webOgrenciNotOkulNo|txtNotOkulNo;webOgrenciNotAraBtn|btnNotAra;"
                          "webOgrenciNotIDonemTableTable|tblDonemDis;webOgrenciNotIDonemTable|tblDonem1")
               .arg(s) +
           SinifOgrenciSayfalari::sabitler(s);
}

// Ends the session on the server side only: the browser still sends its cookie, but the next page
// behind the sign-in redirects to /Giris.aspx.
void TestSitesi::oturumuKapat()
{
    QMutexLocker kilit(&mutex_);
    oturum_.clear();
}

// The path must equal the requested one exactly. A second call for a path replaces the first, and
// 0 removes the delay.
void TestSitesi::gecikme(const QString& yol, int ms)
{
    QMutexLocker kilit(&mutex_);
    gecikmeler_.insert(yol, ms);
}

// Sets both switches at once, so a call meant for one also resets the other if false is passed for
// it.
void TestSitesi::ogrenciSayfaHatalari(bool yanlisTc, bool resimYok)
{
    QMutexLocker kilit(&mutex_);
    sinifOgrenci_.yanlisTc = yanlisTc;
    sinifOgrenci_.resimYok = resimYok;
}

// Returns the raw bodies, still form-encoded, in the order of the server's record; formAlanlari()
// decodes them. Requests with other methods are left out.
QList<QByteArray> TestSitesi::gonderilenler(const QString& yol) const
{
    QList<QByteArray> govdeler;
    for (const RecordedRequest& r : server_->requests())
        if (r.method == "POST" && r.path == yol.toUtf8()) govdeler << r.body;
    return govdeler;
}

// The test for an empty id matters: after oturumuKapat() the search text would otherwise shrink to
// "EOKULOTURUM=", which any old cookie contains. Callers hold mutex_.
bool TestSitesi::oturumVar(const RecordedRequest& istek) const
{
    return !oturum_.isEmpty() && istek.header("Cookie").contains("EOKULOTURUM=" + oturum_);
}

// Fills each {{KEY}} in the template with its value from yerler. Values go in as markup, so
// callers escape what needs it. They must not contain another marker, as the order of replacement
// in a QHash is not fixed. A marker without an entry stays in the page.
CannedReply TestSitesi::sayfa(const QString& dosya, const QHash<QString, QString>& yerler, int durum,
                              const QByteArray& ekBasliklar)
{
    QFile f(sayfaKlasoru() + u'/' + dosya);
    if (!f.open(QIODevice::ReadOnly)) return CannedReply::ok("yok", "text/plain", 404);
    QString metin = QString::fromUtf8(f.readAll());
    for (auto it = yerler.begin(); it != yerler.end(); ++it) metin.replace("{{" + it.key() + "}}", it.value());
    const QByteArray govde = metin.toUtf8();
    CannedReply r;
    // ekBasliklar is placed between other header lines, so each line in it must end with \r\n. The
    // length is that of the UTF-8 bytes.
    r.raw = "HTTP/1.1 " + QByteArray::number(durum) + " OK\r\nContent-Type: text/html; charset=utf-8\r\n"
            "Cache-Control: no-store\r\nContent-Length: " + QByteArray::number(govde.size()) + "\r\n" + ekBasliklar +
            "Connection: close\r\n\r\n" + govde;
    return r;
}

namespace {

// Extra headers follow the same rule as in sayfa(): each brings its own line ending, as the
// Set-Cookie line of the sign-in does.
CannedReply yonlendir(const QByteArray& yer, const QByteArray& ekBasliklar = {})
{
    CannedReply r;
    r.raw = "HTTP/1.1 302 Found\r\nLocation: " + yer + "\r\n" + ekBasliklar +
            "Content-Length: 0\r\nConnection: close\r\n\r\n";
    return r;
}

}  // namespace

// The order of the branches decides. Fixed pages come first, then the transfer data, then the
// class and student pages, and last the general answer for the two school prefixes. A later branch
// sees only what the earlier ones declined.
CannedReply TestSitesi::yanit(const RecordedRequest& istek)
{
    QMutexLocker kilit(&mutex_);
    const QString yol = QString::fromUtf8(istek.path);
    const bool post = istek.method == "POST";
    CannedReply r;
    if (yol == QLatin1String("/Giris.aspx")) {
        if (!post) {
            r = sayfa(QStringLiteral("giris.html"), {{QStringLiteral("HATA"), QString()}});
        } else {
            const auto alan = formAlanlari(istek.body);
            if (alan.value(QStringLiteral("txtKullanici")) == QLatin1String(kKullanici) &&
                alan.value(QStringLiteral("txtParola")) == QString::fromUtf8(kSifre) &&
                alan.value(QStringLiteral("txtKod")) == QLatin1String(kKod)) {
                // Each sign-in makes a new id, so a cookie from an earlier one stops working.
                // Id128 is plain hex without braces or dashes, which fits a cookie value as it
                // stands.
                oturum_ = QUuid::createUuid().toByteArray(QUuid::Id128);
                r = yonlendir("/AnaSayfa.aspx", "Set-Cookie: EOKULOTURUM=" + oturum_ + "; Path=/; Secure; HttpOnly\r\n");
            } else {
                r = sayfa(QStringLiteral("giris.html"), {{QStringLiteral("HATA"), QStringLiteral("Hatalı giriş")}});
            }
        }
    } else if (yol == QLatin1String("/AnaSayfa.aspx")) {
        r = oturumVar(istek) ? sayfa(QStringLiteral("anasayfa.html")) : yonlendir("/Giris.aspx");
    } else if (yol == QLatin1String("/IlkOgretim/OKL/IOK01001.aspx") || yol == QLatin1String("/OkulOncesi/OKL/AOK01001.aspx")) {
        if (!oturumVar(istek)) {
            r = yonlendir("/Giris.aspx");
        } else {
            // The chosen year outlives the request and is shared by both institution pages. A post
            // without ddlYil leaves it as it was.
            if (post) seciliYil_ = formAlanlari(istek.body).value(QStringLiteral("ddlYil"), seciliYil_);
            const QList<std::pair<QString, QString>> yillar = {{QStringLiteral("1"), QStringLiteral("2025-2026 II.Dönem")},
                                                                {QStringLiteral("2"), QStringLiteral("2026-2027 I.Dönem")}};
            QString secenekler;
            for (const auto& [deger, metin] : yillar)
                secenekler += QStringLiteral("<option value=\"%1\"%2>%3</option>")
                                  .arg(deger, deger == seciliYil_ ? QStringLiteral(" selected") : QString(), metin);
            // The pre-school page names the institution in its page header.
            const QString etiket = yol.startsWith(QLatin1String("/OkulOncesi/")) ? QStringLiteral("AOMPageHeader1_lblKurumIlIlce")
                                                                                 : QStringLiteral("lblKurumBilgi");
            r = sayfa(QStringLiteral("kurum.html"), {{QStringLiteral("SECENEKLER"), secenekler},
                                                     {QStringLiteral("YOL"), yol},
                                                     {QStringLiteral("ETIKET"), etiket}});
        }
    } else if (yol == QLatin1String("/elemanlar.html") || yol == QLatin1String("/hedef.html") ||
               yol == QLatin1String("/yavas.html")) {
        // These pages need no session. SONUC carries the requested path, so hedef.html shows which
        // address led to it.
        r = sayfa(yol == QLatin1String("/elemanlar.html") ? QStringLiteral("elemanlar.html") : QStringLiteral("hedef.html"),
                  {{QStringLiteral("SONUC"), yol}});
    } else if (yol == QLatin1String("/postback.aspx") && post) {
        // Shows what a postback delivered as target|argument|txtAd, escaped because txtAd is free
        // text. A GET of this path is not taken here and goes on to the branches below.
        const auto alan = formAlanlari(istek.body);
        r = sayfa(QStringLiteral("hedef.html"),
                  {{QStringLiteral("SONUC"), htmlKac(alan.value(QStringLiteral("__EVENTTARGET")) + u'|' +
                                                     alan.value(QStringLiteral("__EVENTARGUMENT")) + u'|' +
                                                     alan.value(QStringLiteral("txtAd")))}});
    } else if (yol == QLatin1String("/__state")) {
        // kaydedilenDevam() is called without the lock. It is taken again afterwards because
        // gecikmeler_ is still read below.
        kilit.unlock();
        r = CannedReply::ok(QJsonDocument(kaydedilenDevam()).toJson(QJsonDocument::Compact), "application/json");
        kilit.relock();
    } else if (const auto aktarim = oturumVar(istek) && !aktarim_.isEmpty() ? aktarimSayfasi(istek, yol, post)
                                                                           : std::optional<CannedReply>()) {
        // The transfer pages' data, once a test gave it, serve the attendance,
        // excuse and warning pages.
        r = *aktarim;
    } else if (const auto sinifOgrenci = oturumVar(istek)
                                             ? sinifOgrenci_.yanit(yol, post, formAlanlari(istek.body))
                                             : std::optional<CannedReply>()) {
        // The lock held here also covers the chosen student and the switches inside sinifOgrenci_,
        // which has no lock of its own. Without a session this branch is passed over, and the
        // school prefix below redirects to the sign-in.
        r = *sinifOgrenci;
    } else if (yol.startsWith(QLatin1String("/IlkOgretim/")) || yol.startsWith(QLatin1String("/OkulOncesi/"))) {
        // The other pages of the site: behind the sign-in, each naming itself.
        r = oturumVar(istek) ? sayfa(QStringLiteral("hedef.html"), {{QStringLiteral("SONUC"), yol}})
                             : yonlendir("/Giris.aspx");
    } else {
        r = CannedReply::ok("yok", "text/plain", 404);
    }
    // A path without an entry gets 0. Redirects and 404 answers are delayed like pages.
    r.delayMs = gecikmeler_.value(yol);
    return r;
}

}  // namespace testsupport
