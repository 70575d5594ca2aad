#include "students/OgrenciGezinti.h"

#include "common/OgrenciSecimi.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "rooms/OdaTablosu.h"
#include "students/FormListeleri.h"
#include "students/OgrenciServisi.h"

#include <QFileInfo>

namespace students {

namespace {

const QString kNoKutusu = QStringLiteral("txtKonaklik_No");
const QString kOkulNoKutusu = QStringLiteral("txtOkul_No");

// The archive mode's file: "A" for ARSIV.MDB, "" for KONAKLIK.MDB.
QString ArsivBayragi()
{
    return core::oturum().ArsivTuru == QStringLiteral("A") ? QStringLiteral("A") : QString();
}

QString OkumaHatasi(const QString& dosya)
{
    return QStringLiteral("%1 dosyasındaki öğrenci bilgileri okunamadı.")
        .arg(dosya.isEmpty() ? QFileInfo(core::YilDbYolu(ArsivBayragi())).fileName() : dosya);
}

// Runs `calis` on the archive mode's file; a failure of the file answers Hata
// with a message naming it (no raw database detail).
template <class F>
GezintiSonucu DosyadaCalistir(QString* hata, F&& calis)
{
    QString dosya;
    try {
        db::Database v = core::YilVeritabaniAc(ArsivBayragi());
        dosya = QFileInfo(v.path()).fileName();
        return calis(v);
    } catch (const std::exception&) {
        // db::Error and sys::SysError alike: the message names the file only.
    }
    if (hata) *hata = OkumaHatasi(dosya);
    return GezintiSonucu::Hata;
}

// The three shows of the student whose numbers are already in both boxes.
GezintiSonucu Goster(OgrenciKaydi& kayit, qint64 no, QString* hata)
{
    return OgrenciGoster(kayit, no, hata) ? GezintiSonucu::Gosterildi : GezintiSonucu::Hata;
}

void NumaralariYaz(OgrenciKaydi& kayit, const GezintiHedefi& h)
{
    kayit[kNoKutusu].metin = QString::number(h.konaklikNo);
    kayit[kOkulNoKutusu].metin = h.okulNo > 0 ? QString::number(h.okulNo) : QString();
}

}  // namespace

QString TamsayiMesaji()
{
    return QStringLiteral("Konaklik Numarasına Tamsayı Bir Değer Giriniz ...");
}

bool KonaklikNoOku(const OgrenciKaydi& kayit, qint64& no)
{
    bool gecerli = false;
    no = rooms::SayiOku(kayit.metin(kNoKutusu), &gecerli);
    return gecerli;
}

std::optional<GezintiHedefi> GezintiHedefiBul(db::Database& v, GezinmeModu mod, qint64 konaklikNo)
{
    // The lowest or the highest number of a range, one row each.
    QString kosul;
    db::Params p;
    bool artan = true;
    switch (mod) {
    case GezinmeModu::Baslangic: break;
    case GezinmeModu::Bitis: artan = false; break;
    case GezinmeModu::Sonraki:
        if (konaklikNo != 0) {
            kosul = QStringLiteral(" WHERE Ogr_Konaklik_No>?");
            p = {konaklikNo};
        }
        break;
    case GezinmeModu::Onceki:
        artan = false;
        if (konaklikNo != 0) {
            kosul = QStringLiteral(" WHERE Ogr_Konaklik_No<?");
            p = {konaklikNo};
        }
        break;
    }
    db::Recordset rs = v.query(QStringLiteral("SELECT Ogr_Konaklik_No, Ogr_Numarasi FROM OgrenciGenel") + kosul +
                                   QStringLiteral(" ORDER BY Ogr_Konaklik_No") +
                                   (artan ? QString() : QStringLiteral(" DESC")),
                               p);
    if (rs.eof()) return std::nullopt;
    GezintiHedefi h;
    h.konaklikNo = rs.fields("Ogr_Konaklik_No").asInt();
    h.okulNo = rs.fields("Ogr_Numarasi").asInt();
    return h;
}

void FormuTemizle(OgrenciKaydi& kayit, db::Database& v)
{
    KayitTemizle(kayit, v);
    kayit.gosterilen.reset();
    kayit.gosterilenNo = 0;
    kayit.gosterimHatali = false;
    kayit.aktifKonaklikNo = -1;
    kayit.aktifOkulNo = 0;
    kayit.aktifAyrilmaNedeni.clear();
}

GezintiSonucu OgrenciGezin(OgrenciKaydi& kayit, GezinmeModu mod, QString* hata)
{
    qint64 no = 0;
    if (!KonaklikNoOku(kayit, no)) return GezintiSonucu::GecersizNumara;
    std::optional<GezintiHedefi> hedef;
    const GezintiSonucu s = DosyadaCalistir(hata, [&](db::Database& v) {
        FormuTemizle(kayit, v);
        hedef = GezintiHedefiBul(v, mod, no);
        return GezintiSonucu::Gosterildi;
    });
    if (s != GezintiSonucu::Gosterildi) return s;
    if (!hedef) return GezintiSonucu::ListeSonu;
    NumaralariYaz(kayit, *hedef);
    return Goster(kayit, hedef->konaklikNo, hata);
}

std::optional<GezintiHedefi> SecilenOgrenci()
{
    const core::Oturum& o = core::oturum();
    if (o.SecimSonucu != QStringLiteral("Tamam") || o.SecilenKonaklikNo <= 0 || o.SecilenOkulNo <= 0)
        return std::nullopt;
    return GezintiHedefi{o.SecilenKonaklikNo, o.SecilenOkulNo};
}

GezintiSonucu SecilenOgrenciyiGoster(OgrenciKaydi& kayit, QString* hata)
{
    const std::optional<GezintiHedefi> secilen = SecilenOgrenci();
    if (!secilen) return GezintiSonucu::Bos;
    const GezintiSonucu s = DosyadaCalistir(hata, [&](db::Database& v) {
        FormuTemizle(kayit, v);
        return GezintiSonucu::Gosterildi;
    });
    if (s != GezintiSonucu::Gosterildi) return s;
    NumaralariYaz(kayit, *secilen);
    return Goster(kayit, secilen->konaklikNo, hata);
}

void YeniKayit(OgrenciKaydi& kayit, db::Database& v)
{
    kayit[kNoKutusu].metin.clear();
    kayit[kOkulNoKutusu].metin.clear();
    FormuTemizle(kayit, v);
}

GezintiSonucu KonaklikNoIleGoster(OgrenciKaydi& kayit, bool ayrilirken, QString* hata)
{
    if (kayit.metin(kNoKutusu).trimmed().isEmpty()) return GezintiSonucu::Bos;
    qint64 no = 0;
    if (!KonaklikNoOku(kayit, no)) {
        if (hata) *hata = TamsayiMesaji();
        return GezintiSonucu::GecersizNumara;
    }
    if (ayrilirken && kayit.gosterilen && kayit.gosterilenNo == no) return GezintiSonucu::Bos;
    const QString okulNo = kayit.metin(kOkulNoKutusu);
    const GezintiSonucu s = DosyadaCalistir(hata, [&](db::Database& v) {
        FormuTemizle(kayit, v);
        return GezintiSonucu::Gosterildi;
    });
    if (s != GezintiSonucu::Gosterildi) return s;
    // The typed school number plays no part: the show writes the stored one.
    kayit[kOkulNoKutusu].metin = okulNo;
    return Goster(kayit, no, hata);
}

std::optional<QVariantMap> DevamsizGirdileri(const OgrenciKaydi& kayit)
{
    qint64 no = 0;
    if (!KonaklikNoOku(kayit, no) || no <= 0) return std::nullopt;
    return QVariantMap{{QStringLiteral("konaklikNo"), QVariant::fromValue<qlonglong>(no)},
                       {QStringLiteral("okulNo"), kayit.metin(kOkulNoKutusu).trimmed()},
                       {QStringLiteral("adi"), kayit.metin(QStringLiteral("w_ogr_adi")).trimmed()},
                       {QStringLiteral("soyadi"), kayit.metin(QStringLiteral("w_ogr_soyadi")).trimmed()}};
}

}  // namespace students
