/*
 * Turns the downloaded or local list text into a lookup table of page addresses and element ids.
 * SabitListesiniAl fetches the text, the SayfaSabitleri constructor picks out each known key
 * through SabitDegeri, and deger or sayfaAdresi answer from the table afterwards. The site address
 * given at construction is both the base for fixed paths and the measure by which siteninMi
 * accepts an address.
 */
#include "eregister/web/SayfaSabitleri.h"

#include "core/Degerler.h"
#include "platform/text/Cp1254.h"

#include <QFile>
#include <QUrl>

namespace eregister {

namespace {

// Applied to both sides of each comparison, so that the searched key and the list's key are
// brought to the same form.
QString anahtarBicimi(const QString& s)
{
    return core::Kirp(core::TurkceBuyukHarf(s));
}

}  // namespace

QString SabitDegeri(const QString& anahtar, const QString& liste)
{
    if (liste.isEmpty()) return {};
    const QString aranan = anahtarBicimi(anahtar);
    for (const QString& oge : liste.split(u';')) {
        const qsizetype cizgi = oge.indexOf(u'|');
        if (cizgi < 0) continue;  // an empty or malformed item
        // The first item with the key ends the search even when its value is empty: "a|;a|x" gives
        // "" for a.
        if (anahtarBicimi(oge.left(cizgi)) != aranan) continue;
        const qsizetype ikinci = oge.indexOf(u'|', cizgi + 1);
        // The value ends at a second "|", and the rest is dropped: "a| b |c" gives "b".
        return core::Kirp(ikinci < 0 ? oge.mid(cizgi + 1) : oge.mid(cizgi + 1, ikinci - cizgi - 1));
    }
    return {};
}

// Trailing slashes are cut before anything else because fixed paths bring their own leading slash;
// siteAdresi, used further down here, relies on it.
SayfaSabitleri::SayfaSabitleri(const QString& liste, const QString& site) : site_(site)
{
    while (site_.endsWith(u'/')) site_.chop(1);
    for (const QString& anahtar : SabitAnahtarlari()) {
        const QString v = SabitDegeri(anahtar, liste);
        // Only values from the list are counted, so the fixed values inserted below do not make
        // bos() false.
        if (!v.isEmpty()) ++dolu_;
        degerler_.insert(anahtar, v);
    }
    // Values the tool fixes over the downloaded ones.
    degerler_.insert(QStringLiteral("webDersOgretmenleriDersler"), QStringLiteral("dgListe_ddlDersAdiPazartesi_0"));
    degerler_.insert(QStringLiteral("webLiseOgrenciResimPageURL"),
                     siteAdresi(QStringLiteral("/OrtaOgretim/OKL/OOK08001.aspx")));
    degerler_.insert(QStringLiteral("webLiseOgrenciResimSinifSubesi"), QStringLiteral("Us_SinifSube1_ddlSinifSube"));
    degerler_.insert(QStringLiteral("webLiseOgrenciResimListele"), QStringLiteral("btnListele"));
}

QString SayfaSabitleri::deger(const QString& anahtar) const
{
    return degerler_.value(anahtar);
}

QString SayfaSabitleri::siteAdresi(const QString& yol) const
{
    return site_ + yol;
}

bool SayfaSabitleri::siteninMi(const QString& adres) const
{
    // Strict parsing makes a malformed address invalid instead of repairing it.
    const QUrl a(adres, QUrl::StrictMode);
    const QUrl s(site_);
    // A missing port counts as 443, so an address with ":443" matches a site without a port. An
    // address carrying a user name or password is turned down. With an empty site nothing matches.
    return a.isValid() && a.scheme() == QLatin1String("https") && s.scheme() == QLatin1String("https") &&
           !a.host().isEmpty() && a.host().compare(s.host(), Qt::CaseInsensitive) == 0 &&
           a.port(443) == s.port(443) && a.userInfo().isEmpty();
}

QString SayfaSabitleri::sayfaAdresi(const QString& anahtar) const
{
    const QString v = deger(anahtar);
    return siteninMi(v) ? v : QString();
}

QString SabitlerAyarlanmamis(const QString& ayarDosyasi)
{
    return QStringLiteral("Sayfa sabitleri ayarlanmamış: e-Okul sayfaları açılamaz.\n%1 dosyasının [eokul] bölümüne "
                          "sabitler= (sabitler listesinin adresi) ya da sabitDosyasi= (listenin dosyası) satırını "
                          "yazınız.")
        .arg(ayarDosyasi.isEmpty() ? QStringLiteral("linux.conf") : ayarDosyasi);
}

// A set file takes precedence, and when it cannot be read the download is not tried instead.
// alindi becomes true only once text was obtained; before that each failure returns with it false.
SabitListesi SabitListesiniAl(http::HttpClient& istemci, const QString& adres, const QString& dosya)
{
    SabitListesi l;
    if (!dosya.isEmpty()) {
        QFile f(dosya);
        if (!f.open(QIODevice::ReadOnly)) {
            l.hata = QStringLiteral("Sayfa sabitleri dosyası okunamadı: ") + dosya;
            return l;
        }
        l.metin = text::decodeTextFile(f.readAll());
        l.alindi = true;
        return l;
    }
    if (adres.isEmpty()) {
        l.hata = SabitlerAyarlanmamis({});
        return l;
    }
    const http::Response r = istemci.get(adres);
    if (!r.ok()) {
        // A cancel the user asked for is said nothing about.
        const QString neden = http::failureMessage(r.error);
        if (!neden.isEmpty()) l.hata = QStringLiteral("Sayfa sabitleri alınamadı: ") + neden + u'.';
        return l;
    }
    // Any other status reaching this point, such as 404, would bring a body that is not the list.
    if (r.status != 200) {
        l.hata = QStringLiteral("Sayfa sabitleri alınamadı: sunucu sayfayı vermedi (HTTP %1).").arg(r.status);
        return l;
    }
    l.metin = r.text();
    l.alindi = true;
    return l;
}

}  // namespace eregister
