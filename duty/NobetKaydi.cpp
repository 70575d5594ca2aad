/*
 * Checks, stores and deletes one duty from the texts a screen's fields show. Saving and deleting
 * both turn those texts into typed values through the same small readers, stop at the first value
 * that fails, and return the field to focus along with the outcome. Only after the checks and the
 * right to change have passed is the database written to: saving goes through a change plan that
 * knows which duties the screen had listed, deleting through a direct statement in a transaction.
 * Date, kind letter, slot number and holder number together form the key in both.
 */
#include "duty/NobetKaydi.h"

#include "common/MenuYolu.h"
#include "core/OrtakAramalar.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/Yetki.h"
#include "duty/NobetYerleri.h"
#include "rooms/OdaTablosu.h"
#include "platform/sys/Prompter.h"

#include <limits>

namespace duty {

namespace {

void goster(const Ret& r, QObject* sahip) { sys::msgBox(r.metin, r.stil, r.baslik, sahip); }

// Shows the message and builds the failed result in one step, so that a check can return it
// directly.
NobetSonucu red(QStringView metin, NobetOdak odak, QObject* sahip)
{
    sys::msgBox(metin.toString(), sys::vbOKOnly | sys::vbCritical, kDikkatBasligi.toString(), sahip);
    return {false, odak, 0};
}

// The date of a display-form text that passes the typed-date rule.
QDate girilenTarih(const QString& metin)
{
    // A text that fails the rule gives an invalid date, so callers test isValid() before using the
    // result.
    return core::TarihKontrol(metin) ? core::TarihOku(metin) : QDate();
}

}  // namespace

QString TurHarfi(const QString& turMetni)
{
    return turMetni.trimmed() == kOgrenciMetni ? kOgrenciHarfi.toString() : kGorevliHarfi.toString();
}

QString AyAraligiMetni(const QString& ogretimYili)
{
    return QStringLiteral("Nöbeti Kaydetmek İstediğiniz Ayı Eylül ") + ogretimYili.left(4) +
           QStringLiteral(" ile Ağustos ") + ogretimYili.right(4) + QStringLiteral(" Ayları Arasında Seçiniz ..");
}

std::optional<Ret> TarihReddi(const QString& metin, const QString& ogretimYili)
{
    const QDate t = girilenTarih(metin);
    if (!t.isValid())
        return Ret{kYanlisTarihMetni.toString(), kYanlisTarihBasligi.toString(), sys::vbOKOnly | sys::vbCritical};
    // For "2024-2025" the years are 2024 and 2025. A school-year text without numbers gives 0 for
    // both, which is the year of no valid date, so every date is then refused by the year test.
    const int ilkYil = ogretimYili.left(4).toInt();
    const int ikinciYil = ogretimYili.right(4).toInt();
    if (t.year() != ilkYil && t.year() != ikinciYil)
        return Ret{kYilAyniDegilMetni.toString(), sys::programTitle(), sys::vbOKOnly};
    // The first year counts from September and the second up to August: with "2024-2025",
    // 31.08.2024 is refused, 01.09.2024 and 31.08.2025 pass, and 01.09.2025 is refused.
    if ((t.year() == ilkYil && t.month() <= 8) || (t.year() == ikinciYil && t.month() > 8))
        return Ret{AyAraligiMetni(ogretimYili), sys::programTitle(), sys::vbOKOnly};
    return std::nullopt;
}

bool tarihkontrol(const QString& metin, QObject* sahip)
{
    if (const std::optional<Ret> r = TarihReddi(metin, core::oturum().OgretimYili)) {
        goster(*r, sahip);
        return false;
    }
    return true;
}

std::optional<int> NobetSaatiOku(const QString& metin)
{
    bool gecerli = false;
    // The range is tested on the 64-bit value, before narrowing, so that a very large number
    // cannot wrap round into 0 to 255.
    const qint64 n = core::SayiOku(metin, &gecerli);
    if (!gecerli || n < 0 || n > 255)
        return std::nullopt;
    return int(n);
}

std::optional<qint32> NobetciNoOku(const QString& metin)
{
    // The upper limit handed over here is what makes the narrowing on the next line lossless.
    const std::optional<qint64> n = NumaraOku(metin, std::numeric_limits<qint32>::max());
    return n ? std::optional<qint32>(qint32(*n)) : std::nullopt;
}

QString NobetciAdi(db::Database& yil, const QString& turHarfi, qint64 no)
{
    // Only the letter "G" leads to the staff table; any other letter is looked up among the
    // students.
    db::Recordset rs =
        turHarfi == kGorevliHarfi
            ? yil.query("SELECT G_Adi, G_Soyadi FROM Gorevli WHERE G_Sicil_No=?", {no})
            : yil.query("SELECT Ogr_Adi, Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {no});
    if (rs.eof())
        return {};
    // The blank between the names is there even when both are empty, which is why callers trim the
    // result before asking whether it is empty.
    return rs.fields(0).value().asString().trimmed() + u' ' + rs.fields(1).value().asString().trimmed();
}

core::YuklenenDegerler NobetHafizasi()
{
    // The order of these columns is the order in which NobetKaydet builds its key values; the two
    // must be changed together, or a listed duty would not be recognised.
    return core::YuklenenDegerler(QStringLiteral("Nobet"), {QStringLiteral("GR_Tarih"), QStringLiteral("GR_Turu"),
                                                           QStringLiteral("GR_Nobet_No"), QStringLiteral("GR_No")});
}

// The checks run from the date down to the holiday question, and each failure leaves before
// anything is written. The school year comes from the current session, not from the caller.
NobetSonucu NobetKaydet(db::Database& yil, const NobetGirisi& g, const QString& dugum, QObject* sahip,
                        core::YuklenenDegerler* yuklenen, const core::DegisiklikSorucu& sor)
{
    if (const std::optional<Ret> r = TarihReddi(g.tarih, core::oturum().OgretimYili)) {
        goster(*r, sahip);
        return {false, NobetOdak::Tarih, 0};
    }
    const std::optional<qint32> nobetNo = NobetciNoOku(g.nobetNo);
    if (!nobetNo)
        return red(g.nobetYok ? NobetTanimsizMetni() : kNobetSeciniz.toString(), NobetOdak::NobetSec, sahip);
    const QString tur = TurHarfi(g.tur);
    if (g.nobetciAdi.trimmed().isEmpty()) {
        // A number typed that names nobody is said as such, not as a name missing.
        if (const std::optional<qint32> yazilan = NobetciNoOku(g.nobetciNo);
            yazilan && NobetciAdi(yil, tur, *yazilan).trimmed().isEmpty())
            return red(KayitsizNobetciMetni(tur, *yazilan), NobetOdak::NobetciNo, sahip);
        return red(kNobetciSeciniz, NobetOdak::NobetciNo, sahip);
    }
    // A student's duty is stored with staff kind 0, and the staff kind list is then not looked at.
    int gorevliTuru = 0;
    if (tur == kGorevliHarfi) {
        if (g.gorevliTipi < 0 || g.gorevliTipi > 2)
            return red(kGorevliTipiSeciniz, NobetOdak::GorevliTipi, sahip);
        gorevliTuru = g.gorevliTipi;
    }
    const std::optional<int> saat = NobetSaatiOku(g.saat);
    if (!saat)
        return red(kSaatHatasi, NobetOdak::Saat, sahip);
    const std::optional<qint32> no = NobetciNoOku(g.nobetciNo);
    if (!no)
        return red(kNobetciNoHatasi, NobetOdak::NobetciNo, sahip);
    // The number saved is the one in the box now; it must name a holder of
    // the kind, whatever name an earlier look-up left beside it.
    if (NobetciAdi(yil, tur, *no).trimmed().isEmpty())
        return red(KayitsizNobetciMetni(tur, *no), NobetOdak::NobetciNo, sahip);
    // The right is asked for only once the input is in order, and before the holiday question, so
    // a user without it is not asked to confirm a save that cannot happen.
    if (!core::DegisiklikYetkisiVarmi(dugum, sahip))
        return {false, NobetOdak::Yok, 0};
    // A blank day code is an ordinary day, like "0".
    const QString kod = core::TakvimGunKodu(core::TarihMetni(girilenTarih(g.tarih))).trimmed();
    // Any code other than blank, "0", "C" or "P" brings up the question, and every answer but Yes
    // leaves without saving.
    if (!kod.isEmpty() && kod != u"0" && kod != u"C" && kod != u"P") {
        if (sys::msgBox(QStringLiteral("Seçtiğiniz Gün Tatil! Tatil Kodu = ") + kod +
                            QStringLiteral(" Yine de kayıt etmek istiyor musunuz! "),
                        sys::vbYesNo, kDikkatBasligi.toString(), sahip) != sys::vbYes)
            return {false, NobetOdak::NobetciNo, 0};
    }

    const QDate tarih = girilenTarih(g.tarih);
    const db::Params anahtar{tarih, tur, *nobetNo, *no};
    // Stands in when the caller passes no memory. Nothing has been loaded into it, so the key is
    // not found and the save is planned as a new row. It must outlive the call to kaydet, because
    // the plan entry holds a pointer to it.
    core::YuklenenDegerler bos = NobetHafizasi();
    core::YuklenenDegerler& y = yuklenen ? *yuklenen : bos;
    core::PlanKaydi k{&y, anahtar,
                      {{QStringLiteral("GR_GorevliTuru"), gorevliTuru, QStringLiteral("Görevli Türü")},
                       {QStringLiteral("GR_NobetSaati"), *saat, QStringLiteral("Nöbet Saati")}},
                      y.iceriyor(anahtar) ? core::PlanKaydi::Duzenle : core::PlanKaydi::Ekle, {},
                      QStringLiteral("%1 tarihli %2 numaralı nöbet (nöbetçi %3)")
                          .arg(core::TarihMetni(tarih)).arg(*nobetNo).arg(*no)};
    k.politika.eklenmisse = core::Politika::Eklenmisse::Sor;   // a duty of the key stored elsewhere: asked about, never written over unasked
    core::KayitPlani plan;
    // `k` is moved into the plan here and must not be used afterwards; its policy therefore has to
    // be set before this line.
    plan.ekle(std::move(k));
    const core::KayitSonucu sonuc = plan.kaydet(yil, sor);
    // The result needs the plan to word its message, so `plan` has to be still alive here.
    if (!sonuc.kaydedildi())
        return red(sonuc.mesaj(plan), NobetOdak::Yok, sahip);
    return {true, NobetOdak::Tarih, 0};
}

QString NobetTanimsizMetni()
{
    return kNobetSeciniz.toString() + QStringLiteral("\r\n")
           + common::OnceTanimlanmaliMetni(QStringLiteral("Seçilecek bir nöbet yok: nöbet yerleri ve zamanları"),
                                           QStringLiteral("T5"));
}

QString KayitsizNobetciMetni(const QString& turHarfi, qint64 no)
{
    // Splits on the letter in the same way as NobetciAdi, so the message speaks of the kind that
    // was looked up.
    return turHarfi == kGorevliHarfi
               ? QStringLiteral("%1 numaralı görevli kayıtlı değil. Lütfen \" Nöbetçi Numarası\" alanına "
                                "kayıtlı bir görevlinin numarasını giriniz.")
                     .arg(no)
               : QStringLiteral("%1 numaralı öğrenci kayıtlı değil. Lütfen \" Nöbetçi Numarası\" alanına "
                                "kayıtlı bir öğrencinin numarasını giriniz.")
                     .arg(no);
}

NobetSonucu NobetSil(db::Database& yil, const NobetGirisi& g, std::optional<qint64> yuklu, const QString& dugum,
                     QObject* sahip)
{
    const std::optional<qint32> nobetNo = NobetciNoOku(g.nobetNo);
    if (!nobetNo)
        return red(g.nobetYok ? NobetTanimsizMetni() : kNobetSeciniz.toString(), NobetOdak::NobetSec, sahip);
    if (g.nobetciAdi.trimmed().isEmpty())
        return red(kNobetciSeciniz, NobetOdak::NobetciNo, sahip);
    // Only the form of the date is checked, not the school year, so a stored duty dated outside
    // the current year can still be deleted.
    const QDate tarih = girilenTarih(g.tarih);
    if (!tarih.isValid()) {
        sys::msgBox(kYanlisTarihMetni.toString(), sys::vbOKOnly | sys::vbCritical, kYanlisTarihBasligi.toString(),
                    sahip);
        return {false, NobetOdak::Tarih, 0};
    }
    const QString tur = TurHarfi(g.tur);
    const std::optional<qint32> gosterilen = NobetciNoOku(g.nobetciNo);
    // Guards against a number edited after loading: with holder 12 loaded and 15 now in the box,
    // nothing is deleted. Without the comparison, the statement below would remove the duty of 12
    // while the screen shows 15.
    if (!yuklu || !gosterilen || *gosterilen != *yuklu)
        return red(kSilinecekNobetYok, NobetOdak::Yok, sahip);
    if (!core::DegisiklikYetkisiVarmi(dugum, sahip))
        return {false, NobetOdak::Yok, 0};
    db::Transaction tx(yil);
    // The four conditions are the full key; staff kind and hours in the fields play no part.
    const qint64 n = yil.execute("DELETE FROM Nobet WHERE GR_Tarih=? AND GR_Turu=? AND GR_Nobet_No=? AND GR_No=?",
                                 {tarih, tur, *nobetNo, *yuklu}, db::FailOnError);
    tx.commit();
    // The result counts as done even when no row matched; the caller can tell from the row count,
    // which is then 0.
    return {true, NobetOdak::Yok, int(n)};
}

}  // namespace duty
