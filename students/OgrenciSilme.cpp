#include "students/OgrenciSilme.h"

#include "core/KayitPlani.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "core/YuklenenDegerler.h"
#include "platform/db/Database.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Prompter.h"
#include "students/ArsivTasima.h"
#include "students/OgrenciKaydi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iterator>
#include <vector>

namespace students {

namespace {

// The two rows that make the student, each known by its key column.
struct OgrenciSatiri {
    const char16_t* tablo;
    const char16_t* anahtar;
};
constexpr OgrenciSatiri kSatirlar[] = {{u"OgrenciKonaklik", u"A_Ogr_Konaklik_No"},
                                       {u"OgrenciGenel", u"Ogr_Konaklik_No"}};

QString ArsivBayragi()
{
    return core::oturum().ArsivTuru == QStringLiteral("A") ? QStringLiteral("A") : QString();
}

// Whether the number names a row of either table now.
bool NumaradaOgrenciVar(db::Database& v, qint64 no)
{
    for (const OgrenciSatiri& s : kSatirlar)
        if (!v.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %1=?")
                          .arg(QString::fromUtf16(s.anahtar), QString::fromUtf16(s.tablo)),
                      {no})
                 .isNull())
            return true;
    return false;
}

// The rows under the number and what else hangs on it could not be deleted.
struct BagliSatirlarSilinemedi {
    QString mesaj;
};

}  // namespace

bool FotografDosyalariniSil(qint64 konaklikNo, QString* hata)
{
    if (konaklikNo < 1) return true;
    // The look-up gives the first file of the number; each one found is
    // removed until none is left (a bounded loop: a file that stays ends it).
    QString onceki;
    for (int i = 0; i < 32; ++i) {
        const QString yol = core::OgrenciFotografYolu(konaklikNo, true);
        if (yol.isEmpty()) return true;
        // Removed in its folder walked down from the data root: a folder
        // swapped for a link meanwhile (whose listing found the name)
        // removes nothing where it points.
        if (yol == onceki || !sys::removePlainFile(yol)) {
            if (hata) *hata = QStringLiteral("%1 fotoğraf dosyası silinemedi.").arg(QDir::toNativeSeparators(yol));
            return false;
        }
        onceki = yol;
    }
    return true;
}

QString BaskaOgrenciMesaji(qint64 no)
{
    return QStringLiteral("%1 numaralı öğrenci, ekrana getirildikten sonra başka bir yerden silinmiş; bu numarada "
                          "şimdi başka bir öğrenci kayıtlı.\nO öğrenci silinmedi.")
        .arg(no);
}

core::KayitBildirimi OgrenciSil(const KomutBaglami& b)
{
    // Nothing done and nothing more to tell: the box was shown, or the clerk said no.
    const auto birakildi = [] {
        return core::KayitBildirimi::Kaydedilmedi({}, sys::vbExclamation, {}, core::KayitTuru::Degismedi);
    };
    const auto reddet = [](const QString& m, int simge) { return core::KayitBildirimi::Kaydedilmedi(m, simge); };
    if (!core::DegisiklikYetkisiVarmi(b.dugum, b.sahip)) return core::KayitBildirimi::Kaydedilmedi({});
    if (const QString m = GecerliOgrenciDenetle(b); !m.isEmpty()) return reddet(m, sys::vbExclamation);
    const qint64 no = b.yukluNo;
    // The student the form loaded: his rows as the show read them, each with
    // its identity. A form that holds none of them (a command run without
    // the form's record) takes them as they are stored when it asks.
    const OgrenciKaydi* k = b.kayit && b.kayit->gosterilenNo == no ? b.kayit : nullptr;
    std::vector<core::YuklenenDegerler> yuklenen;   // the plan keeps their addresses
    yuklenen.reserve(std::size(kSatirlar));
    for (const OgrenciSatiri& t : kSatirlar)
        yuklenen.emplace_back(QString::fromUtf16(t.tablo), QStringList{QString::fromUtf16(t.anahtar)});
    if (!k) {
        try {
            db::Database v = core::YilVeritabaniAc(ArsivBayragi());
            db::Transaction okuma(v, db::Transaction::Read);
            for (core::YuklenenDegerler& y : yuklenen) y.oku(v, {no});
            okuma.commit();
        } catch (const std::exception&) {
            // Read again by the delete itself, which says what failed.
        }
    }
    if (sys::msgBox(kSilmeSorusu.toString(), sys::vbYesNo, sys::programTitle(), b.sahip) != sys::vbYes)
        return birakildi();

    const QString ad = QStringLiteral("%1 numaralı öğrenci").arg(no);
    core::KayitPlani plan;
    for (core::YuklenenDegerler& y : yuklenen) {
        if (k) {
            const QHash<QString, db::Value> satir = k->yuklenenSatirlar.value(y.tablo());
            if (satir.isEmpty()) continue;      // not stored when shown: nothing of the clerk's to delete
            y.kucukAdlarlaHatirla({no}, satir, k->yuklenenKimlikler.value(y.tablo()));
        } else if (!y.iceriyor({no})) {
            continue;
        }
        plan.ekle({&y, {no}, {}, core::PlanKaydi::Sil, {}, ad});
    }
    // What else hangs on the number goes with him, in the same transaction,
    // only while the number holds no student any more: another one stored
    // under it meanwhile keeps his.
    plan.ekYazim([no](db::Database& v) {
        if (NumaradaOgrenciVar(v, no)) return;
        QString hata;
        if (!kayitsil(no, &hata)) throw BagliSatirlarSilinemedi{hata};
    });
    // The two rows are one student: "Hayır" about either keeps him whole.
    struct Kaldi {};
    const core::DegisiklikSorucu sor = [&b](const QList<core::DegisenAlan>& alanlar) {
        if (sys::msgBox(core::DegisenAlanlarSorusu(alanlar), sys::vbYesNo | sys::vbExclamation | sys::vbDefaultButton2,
                        QStringLiteral("Kayıt Değişmiş"), b.sahip)
            != sys::vbYes)
            throw Kaldi{};
        return true;
    };
    core::KayitBildirimi sonuc;
    bool baskasi = false;
    try {
        db::Database v = core::YilVeritabaniAc(ArsivBayragi());
        const core::KayitSonucu r = plan.kaydet(v, sor);
        sonuc = r.silmeBildirimi(plan, ad);
        // Gone already, and the number holds a student again: not the one
        // the clerk meant.
        baskasi = !r.baskaKayitlar.isEmpty() || (sonuc.tur == core::KayitTuru::Gitmis && NumaradaOgrenciVar(v, no));
    } catch (const Kaldi&) {
        return birakildi();   // another copy's change stays, and so does the student
    } catch (const BagliSatirlarSilinemedi& e) {
        return reddet(e.mesaj, sys::vbCritical);
    } catch (const db::Error& e) {
        return reddet(core::MesgulMu(e) ? core::MesgulMesaji(QFileInfo(core::YilDbYolu(ArsivBayragi())).fileName())
                                        : QStringLiteral("%1 konaklik numaralı öğrencinin kayıtları silinemedi: %2. "
                                                         "Hiçbir kayıt silinmedi.")
                                              .arg(no)
                                              .arg(e.description()),
                      sys::vbCritical);
    } catch (const std::exception&) {
        return reddet(
            QStringLiteral("%1 konaklik numaralı öğrencinin kayıtları silinemedi. Hiçbir kayıt silinmedi.").arg(no),
            sys::vbCritical);
    }
    if (baskasi) {
        // The record the clerk meant is gone; the one under the number now
        // is another student's, and none of it was touched.
        return core::KayitBildirimi::Kaydedilmedi(BaskaOgrenciMesaji(no), sys::vbExclamation, {},
                                                  core::KayitTuru::Eklenmis);
    }
    if (!sonuc.kaydedildi) return sonuc;   // kept on "Hayır", or rows that kept changing: told why
    QString hata;
    if (!FotografDosyalariniSil(no, &hata)) {
        const QString m = QStringLiteral("Öğrencinin kayıtları silindi, ancak fotoğrafı silinemedi: %1").arg(hata);
        sonuc.metin = sonuc.metin.isEmpty() ? m : sonuc.metin + u'\n' + m;
        sonuc.stil = sys::vbOKOnly | sys::vbExclamation;
    }
    return sonuc;
}

}  // namespace students
