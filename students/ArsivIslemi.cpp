/*
 * Fills the archive panel and carries out its confirmation. ArsivPaneliAc takes the direction from
 * the session and stores it in the panel values, and ArsivIslemiOnayla relies on that stored
 * direction. Confirming runs in a fixed order: write right, loaded student, new number, date and
 * reason, question, move. Until the question is answered the result stays Bekliyor, which keeps
 * the panel open. The caller holds the last date and reason between openings.
 */
#include "students/ArsivIslemi.h"

#include "core/Hata.h"
#include "core/Tarih.h"
#include "core/Yetki.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Prompter.h"

namespace students {

namespace {

QString soru(ArsivYonu yon)
{
    return yon == ArsivYonu::Arsive
               ? QStringLiteral("Seçilen öğrenci arşive gönderilecektir. İşleme devam edilsin mi?")
               : QStringLiteral("Seçilen öğrenci arşivden geri alınacaktır. İşleme devam edilsin mi?");
}

}  // namespace

ArsivPaneliDegerleri ArsivPaneliAc(const QString& konaklikNo, const QString& adi, const QString& soyadi,
                                   const QString& kayitliNeden, const QString& sonTarih)
{
    ArsivPaneliDegerleri p;
    p.yon = OturumunArsivYonu();
    p.eskKonaklikNo = konaklikNo.trimmed();
    p.yeniKonaklikNo = p.eskKonaklikNo;
    p.eskAdiSoyadi = adi + u' ' + soyadi;
    if (p.yon == ArsivYonu::Arsive) {
        p.baslik = QStringLiteral("Arşive Gönder");
        p.ayrilmaNedeni = kayitliNeden;
        // Before the first confirmation sonTarih is empty, so today's date is offered; a valid
        // earlier date is offered again.
        p.ayrilmaTarihi = core::TarihKontrol(sonTarih)
                              ? sonTarih
                              : sys::clock().today().toString(QStringLiteral("dd.MM.yyyy"));
        p.tarihNedenAcik = true;
    } else {
        p.baslik = QStringLiteral("Arşivden Geri Al");
        p.ayrilmaTarihi = kBosAyrilmaTarihi.toString();
        p.tarihNedenAcik = false;
    }
    return p;
}

QString AyrilmaTarihiDenetle(const QString& metin)
{
    // The untouched mask is accepted, so a student can be archived without a leaving date.
    if (metin == kBosAyrilmaTarihi || core::TarihKontrol(metin)) return {};
    return kGecersizTarihMesaji.toString();
}

ArsivOnaySonucu ArsivIslemiOnayla(const KomutBaglami& b, const ArsivPaneliDegerleri& panel, QString& sonTarih,
                                  QString& sonNeden)
{
    ArsivOnaySonucu s;
    if (!core::DegisiklikYetkisiVarmi(b.dugum, b.sahip)) return s;
    // Shows the message and returns a copy of the result; it leaves durum alone, so a caller
    // wanting another state than Bekliyor sets it first.
    auto uyar = [&](const QString& m, int simge = sys::vbExclamation, const QString& baslik = sys::programTitle()) {
        s.mesaj = m;
        sys::msgBox(m, sys::vbOKOnly | simge, baslik, b.sahip);
        return s;
    };
    qint64 eskiNo = 0, yeniNo = 0;
    // The number in the panel must still be that of the loaded student, or the move would hit
    // somebody other than the one on the form.
    if (!GecerliOgrenciDenetle(b).isEmpty() || !TamSayiOku(panel.eskKonaklikNo, eskiNo) || eskiNo != b.yukluNo)
        return uyar(GecerliOgrenciYokMesaji());
    // Length is counted on the trimmed text, leading zeros included: "000000012" has 9 characters
    // and is refused, though its value is only 12.
    if (!TamSayiOku(panel.yeniKonaklikNo, yeniNo) || yeniNo < 1 ||
        panel.yeniKonaklikNo.trimmed().size() > kYeniKonaklikNoUzunlugu)
        return uyar(QStringLiteral("\"Yeni Konaklik No\" alanına 0'dan büyük, en çok 8 haneli bir tamsayı giriniz."));
    const bool gonder = panel.yon == ArsivYonu::Arsive;
    if (gonder) {
        if (const QString m = AyrilmaTarihiDenetle(panel.ayrilmaTarihi); !m.isEmpty())
            return uyar(m, sys::vbCritical, kGecersizTarihBasligi.toString());
        if (panel.ayrilmaNedeni.size() > kAyrilmaNedeniUzunlugu)
            return uyar(QStringLiteral("\"Ayrilma Nedeni\" en çok 100 karakter olabilir."));
    }
    // Kept before the question, so what was typed is still remembered after a "Hayır".
    sonTarih = panel.ayrilmaTarihi;
    sonNeden = panel.ayrilmaNedeni;

    if (sys::msgBox(soru(panel.yon), sys::vbYesNo, sys::programTitle(), b.sahip) != sys::vbYes) {
        s.durum = ArsivOnayDurumu::Vazgecildi;
        return s;
    }
    ArsivIstegi istek;
    istek.eskiNo = eskiNo;
    istek.yeniNo = yeniNo;
    // Taking back clears the leaving date and reason.
    istek.ayrilmaTarihi = gonder ? panel.ayrilmaTarihi : kBosAyrilmaTarihi.toString();
    istek.ayrilmaNedeni = gonder ? panel.ayrilmaNedeni : QString();
    core::BeklemeBasla();
    const ArsivSonucu a = OgrenciArsivTasi(panel.yon, istek);
    core::BeklemeBitir();
    if (!a.tasindi) {
        s.durum = ArsivOnayDurumu::Olmadi;
        // A number already in use is something the user can change, so it is shown without an
        // icon; other failures are shown as critical.
        uyar(a.mesaj, a.durum == ArsivDurumu::NumaraHedefteVar || a.durum == ArsivDurumu::NumaraKaynaktaVar
                               ? sys::vbOKOnly
                               : sys::vbCritical);
        return s;
    }
    s.durum = ArsivOnayDurumu::Tasindi;
    // A message can come with a successful move too, for instance when the bed was not given back
    // or the photo could not be written; the state stays Tasindi.
    if (!a.mesaj.isEmpty()) uyar(a.mesaj);
    return s;
}

}  // namespace students
