#include "rooms/YerlesimDegisimi.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/sys/PathResolver.h"

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace rooms {

namespace {

db::Value Deger(const QHash<QString, db::Value>& satir, const QString& sutun)
{
    return satir.value(core::KucukAd(sutun));
}

// Why a student was passed over, as the notice tells it.
enum class Gecilme { Silinmis, ArsiveGitmis, YenidenYapilmis, Tasinmis };

QString GecilmeMetni(const QString& ad, Gecilme neden)
{
    switch (neden) {
    case Gecilme::Silinmis:
        return QStringLiteral("%1, ekrana getirildikten sonra başka bir yerden silinmiş.").arg(ad);
    case Gecilme::ArsiveGitmis:
        return QStringLiteral("%1, ekrana getirildikten sonra başka bir yerden arşive taşınmış.").arg(ad);
    case Gecilme::YenidenYapilmis:
        return QStringLiteral("%1, ekrana getirildikten sonra başka bir yerden silinmiş. Yerine yeniden kaydedilen, "
                              "başka bir kayıttır; ona yazılmadı.")
            .arg(ad);
    case Gecilme::Tasinmis:
        return QStringLiteral("%1, ekrana getirildikten sonra yeri başka bir yerden değiştirilmiş; olduğu yerde "
                              "bırakıldı.")
            .arg(ad);
    }
    return {};
}

}  // namespace

bool YerlesimDegisimi::ArsiveGitmis(db::Database& v, qint64 no)
{
    // Only a year file has an archive beside it.
    const QFileInfo dosya(v.path());
    if (dosya.fileName().compare(QLatin1String("KONAKLIK.MDB"), Qt::CaseInsensitive) != 0) return false;
    const QString arsiv = sys::resolvePath(dosya.dir().filePath(QStringLiteral("ARSIV.MDB")));
    if (!QFileInfo(arsiv).isFile()) return false;
    try {
        db::OpenOptions salt;
        salt.readOnly = true;
        db::Database a = db::Database::open(arsiv, salt);
        return !a.query(QStringLiteral("SELECT 1 FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?"), {no}).eof();
    } catch (const db::Error&) {
        return false;  // an archive that cannot be read leaves him told as deleted
    }
}

QString YerlesimDegisimi::YerMetni(const QHash<QString, db::Value>& satir, const QList<core::YazilacakAlan>& alanlar)
{
    QStringList oda;
    QString yatak, dolap;
    for (const core::YazilacakAlan& a : alanlar) {
        const QString metin = Deger(satir, a.sutun).asString().trimmed();
        if (a.sutun.compare(u"A_Ogr_Yatak_No", Qt::CaseInsensitive) == 0)
            yatak = metin;
        else if (a.sutun.compare(u"A_Ogr_Dolap_No", Qt::CaseInsensitive) == 0)
            dolap = metin;
        else
            oda << metin;
    }
    bool bos = true;
    for (const QString& s : oda) bos = bos && s.isEmpty();
    QString m = bos ? QStringLiteral("odasız") : oda.join(QStringLiteral(" / "));
    if (!yatak.isEmpty())
        m += QStringLiteral(", Yatak ") + yatak;
    if (!dolap.isEmpty())
        m += QStringLiteral(", Dolap ") + dolap;
    return m;
}

core::KayitBildirimi YerlesimDegisimi::kaydet(db::Database& v, const std::function<void(core::KayitPlani&)>& planiKur,
                                              const core::DegisiklikSorucu& sor, int* hayir, QList<qint64>* yazilan)
{
    if (hayir) *hayir = 0;
    if (yazilan) yazilan->clear();
    // Students moved only from where they stand now: one no longer there
    // (or no longer stored) is left as he is, unasked, and named in the
    // notice.
    QList<int> gecerli;
    QStringList gecilenler;
    {
        std::optional<db::Transaction> okuma;
        for (int i = 0; i < ogrenciler_.size(); ++i) {
            const Ogrenci& o = ogrenciler_.at(i);
            if (o.halaGecerli) {
                if (!okuma) okuma.emplace(v, db::Transaction::Read);
                // Only his placement's columns: a whole row of the table is
                // many columns the check never looks at.
                QStringList sutunlar;
                for (const core::YazilacakAlan& a : o.hedef) sutunlar << u'[' + a.sutun + u']';
                db::Recordset rs = v.query(QStringLiteral("SELECT %1 FROM [%2] WHERE %3")
                                               .arg(sutunlar.join(QStringLiteral(", ")), yuklenen_.tablo(),
                                                    yuklenen_.anahtarKosulu()),
                                           {o.no});
                if (rs.eof() || !o.halaGecerli(core::KucukAdlaSatir(rs))) {
                    gecilenler << GecilmeMetni(o.ad, !rs.eof()               ? Gecilme::Tasinmis
                                                     : ArsiveGitmis(v, o.no) ? Gecilme::ArsiveGitmis
                                                                             : Gecilme::Silinmis);
                    continue;
                }
            }
            gecerli << i;
        }
        if (okuma) okuma->commit();
    }
    // One plan: the caller's records and conditions, then the placements,
    // each a group of fields compared, asked about and written as one.
    core::KayitPlani plan;
    if (planiKur) planiKur(plan);
    const int ilkYer = plan.boyut();
    for (const int i : gecerli) {
        const Ogrenci& o = ogrenciler_.at(i);
        core::PlanKaydi k{&yuklenen_, {o.no}, o.hedef, core::PlanKaydi::Duzenle, {}, o.ad};
        QStringList sutunlar;
        for (const core::YazilacakAlan& a : o.hedef) sutunlar << a.sutun;
        const QList<core::YazilacakAlan> hedef = o.hedef;
        k.gruplar = {{sutunlar, o.ad + QStringLiteral(": Yeri"),
                      [hedef](const QHash<QString, db::Value>& degerler) { return YerMetni(degerler, hedef); }}};
        // One gone since the start is passed over like one gone before it.
        if (o.halaGecerli) k.politika = core::Politika::Atla();
        plan.ekle(std::move(k));
    }
    core::KayitSonucu s = plan.kaydet(v, sor);
    if (s.kaydedildi()) {
        if (hayir) *hayir = s.hayirIleKalan;
        if (yazilan && s.tur == core::KayitSonucu::Kaydedildi)
            for (int r = ilkYer; r < plan.boyut(); ++r)
                if (!s.atlananlar.contains(r)) yazilan->append(plan.kayit(r).anahtar.at(0).asInt());
    }
    // A student passed over since the start (gone, or made again under his
    // number) is told as one passed over before it, in this notice's words.
    if (s.kaydedildi())
        for (const int r : std::as_const(s.atlananlar))
            if (r >= ilkYer)
                gecilenler << GecilmeMetni(plan.kayit(r).ad,
                                           s.baskaKayitlar.contains(r)                            ? Gecilme::YenidenYapilmis
                                           : ArsiveGitmis(v, plan.kayit(r).anahtar.at(0).asInt()) ? Gecilme::ArsiveGitmis
                                                                                                  : Gecilme::Silinmis);
    s.atlananlar.removeIf([&](int r) { return r >= ilkYer; });
    s.eklenmisler.removeIf([&](int r) { return r >= ilkYer; });
    core::KayitBildirimi b = s.bildirim(plan);
    // A student of the save gone since the load: one another copy sent to
    // the archive is told so.
    if (s.tur == core::KayitSonucu::Gitmis && s.kayit >= 0 && s.kayit < plan.boyut() &&
        plan.kayit(s.kayit).yuklenen == &yuklenen_ && !s.baskaKayitlar.contains(s.kayit) &&
        ArsiveGitmis(v, plan.kayit(s.kayit).anahtar.at(0).asInt()))
        b.metin = core::GitmisKayitMesaji(plan.kayit(s.kayit).ad, true);
    if (!b.kaydedildi || gecilenler.isEmpty()) return b;
    // The plan's own sentence (rows of the caller's passed over) ends with
    // what else was saved; without one, that is said here.
    if (!b.metin.isEmpty())
        gecilenler << b.metin;
    else if (s.tur == core::KayitSonucu::Kaydedildi)
        gecilenler << QStringLiteral("Diğer değişiklikler kaydedildi.");
    b.metin = gecilenler.join(u'\n');
    b.stil = sys::vbOKOnly | sys::vbExclamation;
    return b;
}

}  // namespace rooms
