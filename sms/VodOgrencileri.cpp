/*
 * Lists students through one filtered query and narrows the result in memory, either by characters
 * of the stored birth date or by roll-call strings looked up under the boarding number. Oku opens
 * no transaction itself, so the functions that call it hold one around it. The absence list fills
 * the two totals of each student it keeps, and the text builders take such values already written
 * out as strings. The birthday template is kept in an INI file as a single line.
 */
#include "sms/VodOgrencileri.h"

#include "attendance/GunDizisi.h"
#include "core/Degerler.h"
#include "core/MetinIslemleri.h"
#include "core/Oturum.h"
#include "platform/db/Recordset.h"
#include "platform/ini/IniOkuYaz.h"
#include "platform/sys/PathResolver.h"

#include <QHash>

namespace sms {

namespace {

// Oku reads these columns by position, 0 to 7. A column added or moved here must be matched there,
// or values land in the wrong fields.
const QString kKolonlar = QStringLiteral(
    "SELECT Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Veli_CepTelefon, Ogr_CepTelefon, "
    "Ogr_Nufus_Dogum_Tarih FROM OgrenciGenel");

// The query of the filter: a number box adds its condition when it reads as
// a number above 0, a class box when it is not blank.
QVector<VodOgrencisi> Oku(db::Database& yil, const OgrenciFiltresi& f)
{
    QStringList kosullar;
    db::Params p;
    // Condition and value are added in the same step because the "?" marks are bound by position.
    // A first student number of 100 and a first class of "9A" give "WHERE Ogr_Numarasi>=? AND
    // Ogr_Sinif>=?" with 100 and "9A", in that order.
    const auto sayi = [&](const QString& kutu, const char* kosul) {
        const double d = core::N_TVAL(kutu);
        if (d > 0) {
            kosullar << QLatin1String(kosul);
            p.push_back(db::Value(d));
        }
    };
    const auto sinif = [&](const QString& kutu, const char* kosul) {
        if (!kutu.trimmed().isEmpty()) {
            kosullar << QLatin1String(kosul);
            p.push_back(db::Value(kutu.trimmed()));
        }
    };
    sayi(f.ilkOgrenciNo, "Ogr_Numarasi>=?");
    sayi(f.sonOgrenciNo, "Ogr_Numarasi<=?");
    sayi(f.ilkKonaklikNo, "Ogr_Konaklik_No>=?");
    sayi(f.sonKonaklikNo, "Ogr_Konaklik_No<=?");
    sinif(f.ilkSinif, "Ogr_Sinif>=?");
    sinif(f.sonSinif, "Ogr_Sinif<=?");
    QString sql = kKolonlar;
    // With no condition the WHERE is left out altogether and the whole table is listed.
    if (!kosullar.isEmpty()) sql += QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY Ogr_Konaklik_No");

    QVector<VodOgrencisi> l;
    db::Recordset rs = yil.query(sql, p);
    for (; !rs.eof(); rs.moveNext()) {
        VodOgrencisi o;
        o.konaklikNo = qint64(core::N_TVAL(rs.fields(0).toVariant()));
        o.ogrenciNo = qint64(core::N_TVAL(rs.fields(1).toVariant()));
        o.adi = core::NZ(rs.fields(2).toVariant());
        o.soyadi = core::NZ(rs.fields(3).toVariant());
        o.sinif = core::NZ(rs.fields(4).toVariant());
        o.veliGsm = core::NZ(rs.fields(5).toVariant());
        o.ogrenciGsm = core::NZ(rs.fields(6).toVariant());
        o.dogumTarihi = core::NZ(rs.fields(7).toVariant());
        l.push_back(o);
    }
    return l;
}

QString IkiHane(const QString& kutu)
{
    // Pads to the two digits the stored date uses, so "5" becomes "05"; without this a day typed
    // as one digit would match nobody. The cast cuts off any fraction, and 0 gives "00", which is
    // neither a day nor a month.
    return QStringLiteral("%1").arg(qint64(core::Val(kutu.trimmed())), 2, 10, QLatin1Char('0'));
}

bool Evci(const QString& dizi, int sira)
{
    const QString k = attendance::GunKodu(dizi, sira);
    return k == QLatin1String("E") || k == QLatin1String("e");
}

}  // namespace

QStringList SinifListesi(db::Database& yil)
{
    // The leading blank entry is the choice "no class": Oku adds no condition for it.
    QStringList l{QString()};
    db::Recordset rs = yil.query(QStringLiteral("SELECT DISTINCT Ogr_Sinif FROM OgrenciGenel ORDER BY Ogr_Sinif"));
    for (; !rs.eof(); rs.moveNext()) l << core::NZ(rs.fields(0).toVariant());
    return l;
}

QVector<VodOgrencisi> FiltreliOgrenciler(db::Database& yil, const OgrenciFiltresi& f)
{
    db::Transaction tx(yil, db::Transaction::Read);
    return Oku(yil, f);
}

QVector<VodOgrencisi> DogumGunuOgrencileri(db::Database& yil, const OgrenciFiltresi& f, const QString& gun,
                                           const QString& ay)
{
    const QString g = IkiHane(gun), a = IkiHane(ay);
    QVector<VodOgrencisi> l;
    // The returned list is a temporary that lives until the loop ends, so its elements can be
    // moved out.
    for (VodOgrencisi& o : FiltreliOgrenciler(yil, f)) {
        const QString d = o.dogumTarihi.trimmed();
        // For "20080523" the pieces are "23" and "05". A date that is too short yields shorter
        // pieces, which cannot equal the two-digit texts.
        if (d.mid(6, 2) == g && d.mid(4, 2) == a) l.push_back(std::move(o));
    }
    return l;
}

// In whole-day mode the noon string is not handed on, so its content has no effect on the totals.
VodDevamsizlik DevamsizlikSay(const QString& sabah, const QString& oglen, bool tamGun)
{
    const attendance::DevamsizlikToplamlari t = attendance::Devamsizliklari_Topla(
        tamGun ? QStringList{sabah} : QStringList{sabah, oglen}, attendance::kOgrenciYilSayimi);
    // Home leave ("E") counts for neither here.
    return {t.Ozurlu() - t.Evci, t.Ozursuz()};
}

int EvciDurumu(const QString& sabah, const QString& oglen, bool tamGun, int gunSirasi)
{
    if (Evci(sabah, gunSirasi)) return 1;
    // The noon string is looked at only when the morning one has no mark and half-day mode is on.
    return !tamGun && Evci(oglen, gunSirasi) ? 1 : 0;
}

QVector<VodOgrencisi> DevamsizlikOgrencileri(db::Database& yil, const OgrenciFiltresi& f, bool evci, int gunSirasi,
                                             bool tamGun)
{
    // One read transaction spans both queries. Oku is called directly because FiltreliOgrenciler
    // would open a second one inside it.
    db::Transaction tx(yil, db::Transaction::Read);
    // Keyed by boarding number; should a number occur twice, the row read last replaces the
    // earlier one.
    QHash<qint64, std::pair<QString, QString>> diziler;
    db::Recordset rs = yil.query(QStringLiteral("SELECT D_Ogr_Konaklik_No, D_Sabah, D_Oglen FROM OgrenciDevamsizlik"));
    for (; !rs.eof(); rs.moveNext())
        diziler.insert(rs.fields(0).asInt(), {rs.fields(1).asString(), rs.fields(2).asString()});

    QVector<VodOgrencisi> l;
    for (VodOgrencisi& o : Oku(yil, f)) {
        const auto it = diziler.constFind(o.konaklikNo);
        if (it == diziler.constEnd()) continue;
        if (evci) {
            // The flag goes into ozurlu so that the test at the end of the loop serves both lists:
            // 1 keeps the student, 0 drops him.
            o.ozurlu = EvciDurumu(it->first, it->second, tamGun, gunSirasi);
            o.ozursuz = 0;
        } else {
            const VodDevamsizlik d = DevamsizlikSay(it->first, it->second, tamGun);
            o.ozurlu = d.ozurlu;
            o.ozursuz = d.ozursuz;
        }
        if (o.ozurlu > 0 || o.ozursuz > 0) l.push_back(std::move(o));
    }
    return l;
}

QString ToplamYazisi(double deger)
{
    // Format 'g' writes no trailing zeros, and QString::number uses a decimal point whatever the
    // system's locale.
    return QString::number(deger, 'g', 15);
}

QString DevamsizlikMetni(const QString& adi, const QString& soyadi, bool evci, const QString& tarih,
                         const QString& ozurlu, const QString& ozursuz)
{
    QString ad = adi + u' ' + soyadi;
    // The absence sentence speaks of the student's absence and needs the possessive form; in the
    // home-leave sentence the plain name is the subject.
    if (!evci) ad = core::IyelikEkli_Isim(ad, false);
    QString m = QStringLiteral("Öğrencimiz, %1 ").replace(QStringLiteral("%1"), ad);
    if (evci)
        return m + QStringLiteral(" %1 tarihi itibariye EVCİ izni alarak konaklığımızdan ayrılmıştır.")
                       .replace(QStringLiteral("%1"), tarih);
    // The phrases "Toplam, . gun OZURLU  " and " . gun OZURSUZ " with their
    // "." replaced by the totals.
    return m + QStringLiteral("Toplam, ") + ozurlu + QStringLiteral(" gun OZURLU  ") + QStringLiteral(" ") + ozursuz
           + QStringLiteral(" gun OZURSUZ ") + QStringLiteral(" Devamsızlığı vardır.");
}

QString DogumGunuMetni(const QString& adi, const QString& soyadi, const QString& sablon)
{
    return QStringLiteral("Öğrencimiz, %1 ").replace(QStringLiteral("%1"), core::IyelikEkli_Isim(adi + u' ' + soyadi))
           + sablon;
}

QString DogumGunuDosyasi()
{
    return sys::resolvePath(core::oturum().ProgramKlasoru + QStringLiteral("/SMSKN.ini"));
}

QString DogumGunuSablonuOku()
{
    return ini::IniOkuYaz(QStringLiteral("GET"), DogumGunuDosyasi(), QStringLiteral("DogumGunu"),
                          QStringLiteral("Metin"));
}

void DogumGunuSablonuYaz(const QString& sablon)
{
    QString tek = sablon;
    // The pair is replaced before the lone LF; the other way round a CR would stay behind in the
    // value.
    tek.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    tek.replace(u'\n', u' ');
    // Returning here leaves the template stored earlier in force.
    if (tek.isEmpty()) return;
    ini::IniOkuYaz(QStringLiteral("WRITE"), DogumGunuDosyasi(), QStringLiteral("DogumGunu"), QStringLiteral("Metin"),
                   tek);
}

}  // namespace sms
