#include "sms/VodAyarlari.h"

#include "core/Degerler.h"
#include "core/MetinSifrele.h"
#include "platform/db/Recordset.h"
#include "platform/sys/DataRoot.h"
#include "platform/text/Cp1254.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>

#include <cmath>

namespace sms {

namespace {

// The whole-number value of a stored or typed number ("7", "7.0", "", Null).
int TamSayi(const QVariant& deger)
{
    const double d = core::N_TVAL(deger);
    if (!std::isfinite(d)) return 0;
    return int(std::lround(d));
}

QString Kodla(const QString& metin)
{
    return QString::fromLatin1(text::toCp1254(metin).toPercentEncoding());
}

}  // namespace

VodAyarOkumasi SmsAyarlariniOku(db::Database& yil)
{
    VodAyarOkumasi o;
    db::Recordset rs = yil.query(QStringLiteral("SELECT * FROM SabitBilgiler"));
    if (rs.eof()) return o;
    o.satirVar = true;
    VodAyarlari& a = o.ayarlar;
    a.UlkeKodu = core::NZ(rs["Ulke_Kodu"].toVariant());
    a.GsmNoHane = TamSayi(rs["GSM_Number"].toVariant());
    a.GsmKoduHane = TamSayi(rs["GSM_Prefix"].toVariant());
    a.SmsKullanici = core::MetinCoz(core::NZ(rs["SMSUser"].toVariant()));
    a.SmsSifre = core::MetinCoz(core::NZ(rs["SMSPass"].toVariant()));
    const int paket = TamSayi(rs["SMS_Paket"].toVariant());
    a.SmsPaket = paket == 0 ? 100 : paket;
    return o;
}

VodAyarlari SmsAyarlariniKaydet(db::Database& yil, const SabitBilgilerGirdisi& g)
{
    VodAyarlari a;
    a.UlkeKodu = g.ulkeKodu;
    a.GsmNoHane = TamSayi(g.gsmNoHane);
    a.GsmKoduHane = TamSayi(g.gsmKoduHane);
    a.SmsKullanici = g.kullanici.trimmed();
    a.SmsSifre = g.sifre.trimmed();
    a.SmsPaket = g.paket;

    db::Transaction tx(yil);
    db::Recordset rs = yil.openRecordset(QStringLiteral("SabitBilgiler"), db::RsType::Dynaset);
    if (rs.eof())
        rs.addNew();
    else
        rs.edit();
    rs["Ulke_Kodu"] = db::Value(g.ulkeKodu);
    rs["GSM_Number"] = db::Value(a.GsmNoHane);
    rs["GSM_Prefix"] = db::Value(a.GsmKoduHane);
    rs["SMSUser"] = db::Value(core::MetinSifrele(a.SmsKullanici));
    rs["SMSPass"] = db::Value(core::MetinSifrele(a.SmsSifre));
    rs["SMS_Paket"] = db::Value(a.SmsPaket);
    rs.update();
    tx.commit();
    return a;
}

QString VodSunucusu::servisAdresi() const
{
    QString kok = adres;
    while (kok.endsWith(u'/')) kok.chop(1);
    return kok + QStringLiteral("/Service1.asmx");
}

QString VodSunucusu::hesapSayfasiAdresi(const VodAyarlari& a) const
{
    return hesapSayfasi + QStringLiteral("?User=") + Kodla(core::MetinSifrele(a.SmsKullanici))
           + QStringLiteral("&Pass=") + Kodla(core::MetinSifrele(a.SmsSifre));
}

QString SunucuAyarlanmamisMetni(QStringView anahtar)
{
    return QStringLiteral("VOD sunucusunun adresi ayarlanmamış.\r\nVeri klasöründeki linux.conf dosyasının [vod] "
                          "bölümüne \"%1=\" satırını yazınız.")
        .arg(anahtar);
}

bool GuvenliAdresMi(const QString& adres)
{
    const QUrl u(adres.trimmed(), QUrl::StrictMode);
    return u.isValid() && u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 && !u.host().isEmpty();
}

QString GuvensizAdresMetni(QStringView anahtar)
{
    return QStringLiteral("VOD sunucusunun adresi güvenli değil.\r\nVeri klasöründeki linux.conf dosyasının [vod] "
                          "bölümündeki \"%1=\" satırı https:// ile başlamalıdır: kullanıcı adı ve şifre yalnızca "
                          "sertifikası doğrulanan şifreli bağlantıyla gönderilir. Hiçbir şey gönderilmedi.")
        .arg(anahtar);
}

VodSunucusu VodSunucusunuOku(const QString& ayarDosyasi)
{
    VodSunucusu s;
    if (ayarDosyasi.isEmpty() || !QFileInfo::exists(ayarDosyasi)) return s;
    QSettings ayar(ayarDosyasi, QSettings::IniFormat);
    ayar.beginGroup(QStringLiteral("vod"));
    const auto metin = [&](const char* ad, QString& hedef) {
        const QString deger = ayar.value(QLatin1String(ad)).toStringList().join(u',').trimmed();
        if (!deger.isEmpty()) hedef = deger;
    };
    const auto sure = [&](const char* ad, int& hedef) {
        bool sayi = false;
        const int deger = ayar.value(QLatin1String(ad)).toString().trimmed().toInt(&sayi);
        if (sayi && deger > 0) hedef = deger;
    };
    metin("adres", s.adres);
    metin("adAlani", s.adAlani);
    metin("hesapSayfasi", s.hesapSayfasi);
    sure("baglanti", s.baglantiSn);
    sure("toplam", s.toplamSn);
    return s;
}

VodSunucusu VodSunucusunuOku()
{
    const QString kok = sys::DataRoot::path();
    return VodSunucusunuOku(kok.isEmpty() ? QString() : kok + QStringLiteral("/linux.conf"));
}

}  // namespace sms
