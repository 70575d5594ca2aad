/*
 * Loads and stores the message settings row of an open year file, and finds the gateway's
 * addresses and time limits in linux.conf. An editing screen hands the same SmsAyarHafizasi first
 * to SmsAyarlariniOku and later to SmsAyarlariniKaydet, which plans the write against the
 * remembered values and then reads the row again. The account is unscrambled on reading and
 * scrambled again for the table and for the account page's address. VodSunucusunuOku needs no
 * database, only the settings file.
 */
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
    // NaN and infinity become 0 here because lround has no defined result for them.
    if (!std::isfinite(d)) return 0;
    // Halves round away from zero: 7.5 gives 8.
    return int(std::lround(d));
}

QString Kodla(const QString& metin)
{
    // Encodes the Windows-1254 bytes, so "ş" becomes %FE and not the UTF-8 pair %C5%9F. The result
    // is plain ASCII, so fromLatin1 loses nothing.
    return QString::fromLatin1(text::toCp1254(metin).toPercentEncoding());
}

}  // namespace

VodAyarOkumasi SmsAyarlariniOku(db::Database& yil, SmsAyarHafizasi* hafiza)
{
    VodAyarOkumasi o;
    // The rowid comes first under an alias so that field 0 is the row's place; the order makes the
    // lowest rowid the row that counts if there are several.
    db::Recordset rs = yil.query(QStringLiteral("SELECT rowid AS Satir_Yeri, * FROM SabitBilgiler ORDER BY rowid"));
    // Cleared before the test for a row, so that a year without one leaves nothing remembered from
    // an earlier load.
    if (hafiza) hafiza->yuklenen.temizle();
    if (rs.eof()) {
        if (hafiza) hafiza->satir = 1;
        return o;
    }
    o.satirVar = true;
    VodAyarlari& a = o.ayarlar;
    a.UlkeKodu = core::NZ(rs["Ulke_Kodu"].toVariant());
    // Once a row exists its digit counts stand as stored: a 0 stays 0 and does not turn back into
    // the default 7 or 3.
    a.GsmNoHane = TamSayi(rs["GSM_Number"].toVariant());
    a.GsmKoduHane = TamSayi(rs["GSM_Prefix"].toVariant());
    a.SmsKullanici = core::MetinCoz(core::NZ(rs["SMSUser"].toVariant()));
    a.SmsSifre = core::MetinCoz(core::NZ(rs["SMSPass"].toVariant()));
    const int paket = TamSayi(rs["SMS_Paket"].toVariant());
    // Only 0 falls back to 100; a stored 40 stays 40.
    a.SmsPaket = paket == 0 ? 100 : paket;
    if (hafiza) {
        hafiza->satir = rs.fields(0).asInt();
        QHash<QString, db::Value> degerler;
        // Starts at 1 to leave out the alias, which is no column of the table. All other columns
        // are remembered, not just the ones read above.
        for (int c = 1; c < rs.fieldCount(); ++c) degerler.insert(rs.fieldInfo(c).name, rs.fields(c).value());
        // The row's rowid is both its key and its identity.
        hafiza->yuklenen.hatirla({db::Value(hafiza->satir)}, degerler, hafiza->satir);
    }
    return o;
}

SmsAyarKaydi SmsAyarlariniKaydet(db::Database& yil, const SabitBilgilerGirdisi& g, SmsAyarHafizasi& hafiza,
                                 const core::DegisiklikSorucu& sor)
{
    // Trimmed while still plain, because after MetinSifrele the blanks would be part of the
    // scrambled text.
    const QString kullanici = g.kullanici.trimmed();
    const QString sifre = g.sifre.trimmed();
    db::Params anahtar{db::Value(hafiza.satir)};
    if (!hafiza.yuklenen.iceriyor(anahtar)) {
        // Nothing was stored at the load: a row another copy made since is
        // the one settings row, whatever number the file gave it (a file
        // never gives a deleted row's number again).
        const db::Value ilk = yil.scalar(QStringLiteral("SELECT MIN(rowid) FROM SabitBilgiler"));
        // A Null minimum means the table is still empty; the key then stays at hafiza.satir, the
        // place for the new row.
        if (!ilk.isNull()) anahtar = {ilk};
    }
    // The plan works on the memory through a pointer, so hafiza must outlive it. The memory is
    // asked again with the final key: a loaded row is edited, while a key found only just now is
    // not in it and goes in as an addition, which the policy below then settles.
    core::PlanKaydi k{&hafiza.yuklenen,
                      anahtar,
                      {{QStringLiteral("Ulke_Kodu"), db::Value(g.ulkeKodu), QStringLiteral("Ülke Kodu")},
                       {QStringLiteral("GSM_Number"), db::Value(TamSayi(g.gsmNoHane)), QStringLiteral("GSM No Hane")},
                       {QStringLiteral("GSM_Prefix"), db::Value(TamSayi(g.gsmKoduHane)), QStringLiteral("GSM Kodu Hane")},
                       {QStringLiteral("SMSUser"), db::Value(core::MetinSifrele(kullanici)), QStringLiteral("Kullanıcı Adı")},
                       {QStringLiteral("SMSPass"), db::Value(core::MetinSifrele(sifre)), QStringLiteral("Şifre")},
                       {QStringLiteral("SMS_Paket"), db::Value(g.paket), QStringLiteral("Paket")}},
                      hafiza.yuklenen.iceriyor(anahtar) ? core::PlanKaydi::Duzenle : core::PlanKaydi::Ekle,
                      // The account is shown in clear nowhere, also not in the question.
                      [](const QString& sutun, const db::Value& d) {
                          if (sutun == u"SMSPass") return QStringLiteral("(gizli)");
                          if (sutun == u"SMSUser") return core::MetinCoz(d.asString());
                          return d.asString().trimmed();
                      },
                      QStringLiteral("VOD ayarları")};
    k.politika.eklenmisse = core::Politika::Eklenmisse::Sor;   // the one settings row both copies made: asked about field by field
    core::KayitPlani plan;
    plan.ekle(std::move(k));
    SmsAyarKaydi s;
    s.sonuc = plan.kaydet(yil, sor);
    s.mesaj = s.sonuc.mesaj(plan);
    // A save that wrote nothing keeps what the screen loaded: saving again
    // must not make a new row of one another copy deleted.
    s.ayarlar = SmsAyarlariniOku(yil, s.sonuc.kaydedildi() ? &hafiza : nullptr).ayarlar;
    return s;
}

QString VodSunucusu::servisAdresi() const
{
    QString kok = adres;
    while (kok.endsWith(u'/')) kok.chop(1);
    return kok + QStringLiteral("/Service1.asmx");
}

QString VodSunucusu::hesapSayfasiAdresi(const VodAyarlari& a) const
{
    // Percent-encoding comes last, so that a "&" or "=" in the scrambled text cannot split the
    // query. The page address must bring no query of its own, since "?" is added here.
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
    // StrictMode makes a malformed address invalid where the default mode would try to repair it.
    const QUrl u(adres.trimmed(), QUrl::StrictMode);
    // Looks at the address alone; SmsWsGonder asks the client separately whether it verifies the
    // peer.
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
    // Without a file the struct's defaults are returned, with both adres and hesapSayfasi empty.
    if (ayarDosyasi.isEmpty() || !QFileInfo::exists(ayarDosyasi)) return s;
    QSettings ayar(ayarDosyasi, QSettings::IniFormat);
    ayar.beginGroup(QStringLiteral("vod"));
    const auto metin = [&](const char* ad, QString& hedef) {
        // QSettings splits an unquoted INI value at its commas into a list; joining puts "a,b"
        // together again, where toString would give an empty text.
        const QString deger = ayar.value(QLatin1String(ad)).toStringList().join(u',').trimmed();
        if (!deger.isEmpty()) hedef = deger;
    };
    const auto sure = [&](const char* ad, int& hedef) {
        bool sayi = false;
        // "30" is taken; "30 sn", "0" and "-5" leave the default standing.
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
    // An unknown data root is passed on as an empty path, which gives the defaults; otherwise
    // "/linux.conf" would be looked for at the top of the file system.
    return VodSunucusunuOku(kok.isEmpty() ? QString() : kok + QStringLiteral("/linux.conf"));
}

}  // namespace sms
