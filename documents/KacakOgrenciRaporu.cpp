/*
 * Prints one letter for each ticked grid row. The constructor places the controls once, by name;
 * reportStart fills those that are the same on each letter from the session and the four texts
 * handed over; fetchData then moves sayac_ to the next ticked row and overwrites the student's
 * fields until no such row is left. The control names tie the three together: the later two look
 * controls up by name and use the result directly, so a name changed in the constructor must
 * change there too.
 */
#include "documents/KacakOgrenciRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "documents/AdresYazimi.h"
#include "documents/BelgeListesi.h"
#include "documents/KacakOgrenci.h"
#include "platform/grid/Grid.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/sys/Clock.h"

namespace documents {

namespace {

using attendance::RaporMetni;

// The identity block: caption, colon and the field's own place.
struct KimlikSatiri {
    const char* baslikAdi;  // nullptr: an address continuation line
    const char* baslik;
    const char* ikiNoktaAdi;
    const char* alan;
    // Top of the caption and colon boxes. The value has a rectangle of its own in al, at, aw and
    // ah, which may start a few twips apart, as 8790 against 8787 for the class.
    double ust;
    double al, at, aw, ah;
};

// Captions contain Turkish letters and are decoded as UTF-8 in the constructor, while the control
// names are plain ASCII and read as Latin-1. The lines follow each other down the page in steps of
// 270 or 285 twips.
const KimlikSatiri kKimlik[] = {
    {"Label25", "Numarası", "Label26", "txtNumara", 8235, 2835, 8235, 4530, 285},
    {"Label11", "Adı Soyadı  ", "Label18", "txt_adi", 8505, 2835, 8505, 4530, 285},
    {"Label12", "Sınıfı      ", "Label19", "txt_sinifi", 8790, 2831, 8787, 1701, 284},
    {"Label13", "Doğum Yeri   ", "Label20", "txt_dogum_yeri", 9075, 2831, 9071, 4535, 283},
    {"Label14", "Doğum Tarihi", "Label21", "txt_dogum_tarihi", 9360, 2831, 9354, 1701, 284},
    {"Label15", "Baba Adı    ", "Label22", "txt_baba_adi", 9645, 2835, 9645, 4545, 270},
    {"Label16", "Ana Adı     ", "Label23", "txt_ana_adi", 9915, 2835, 9915, 4545, 285},
    {"Label17", "Veli Adresi ", "Label24", "txt_veli_adresi1", 10200, 2835, 10200, 4545, 285},
    {nullptr, nullptr, nullptr, "txt_veli_adresi2", 10485, 2835, 10485, 4545, 285},
    {nullptr, nullptr, nullptr, "txt_veli_adresi3", 10770, 2835, 10770, 4545, 285},
};

}  // namespace

// The grid is held by reference and read during the run, so it must outlive the report. The four
// texts are the report's own: later edits in the screen's boxes do not reach it.
KacakOgrenciRaporu::KacakOgrenciRaporu(const grid::Grid& g, KacakMektupBilgileri bilgiler)
    : rpt::Report(QStringLiteral("Act_kacak_ogrenci")), g_(g), b_(std::move(bilgiler))
{
    caption = QStringLiteral("Kaçak Öğrenci Belgesi");
    printWidth = 8952;
    // With both bands at no height the detail band holds the whole letter. Its lowest box ends at
    // 11055 + 285 = 11340, inside the 11715 set below, and two such bands (23430) are more than
    // the 15989 twips of the sheet's height.
    pageHeader().height = 0;
    pageFooter().height = 0;

    rpt::Section& d = detail();
    d.height = 11715;
    const double ustler[4] = {1276, 1559, 1843, 2130};
    // Makes txt_baslik1 to txt_baslik4. reportStart passes the stem "txt_baslik" on to have them
    // filled, so stem and numbering must stay; the fourth line alone is bold.
    for (int i = 0; i < 4; ++i)
        RaporMetni(d.field(QStringLiteral("txt_baslik%1").arg(i + 1),
                           i == 3 ? QRectF(570, 2130, 7935, 285) : QRectF(567, ustler[i], 7937, i == 1 ? 284 : 283)),
                   12, i == 3, rpt::HAlign::Center);
    RaporMetni(d.field(QStringLiteral("txt_il_adi"), QRectF(6520, 3118, 1842, 284)), 9, false, rpt::HAlign::Center);
    RaporMetni(d.label(QStringLiteral("Label1"), QRectF(567, 3402, 709, 283)), 9, false).text = QStringLiteral("SAYI :");
    RaporMetni(d.field(QStringLiteral("txt_sayi"), QRectF(1276, 3402, 3685, 283)), 9, false);
    d.line(QStringLiteral("Line1"), QPointF(6520, 3543), QPointF(8362, 3543));
    RaporMetni(d.label(QStringLiteral("Label2"), QRectF(567, 3685, 709, 284)), 9, false).text = QStringLiteral("KONU :");
    RaporMetni(d.field(QStringLiteral("txt_konu"), QRectF(1276, 3685, 3685, 284)), 9, false);
    RaporMetni(d.field(QStringLiteral("txt_tarih"), QRectF(6520, 3685, 1842, 284)), 9, false, rpt::HAlign::Center);
    // This text lasts only until reportStart, which writes the addressee from b_.makam over it.
    RaporMetni(d.label(QStringLiteral("Label3"), QRectF(1984, 4677, 4677, 284)), 9, true, rpt::HAlign::Center).text =
        QStringLiteral("Cumhuriyet Savcılığına");
    RaporMetni(d.field(QStringLiteral("txt_il"), QRectF(5100, 4956, 2508, 288)), 9, true, rpt::HAlign::Center);
    // The sentence is made of separate boxes on one line: the boarding word has the 1275 twips
    // from 3875 to 5150, where Label5 begins.
    RaporMetni(d.label(QStringLiteral("Label4"), QRectF(855, 5805, 2974, 285)), 9, false).text =
        QStringLiteral("Aşağıda kimliği yazılı okulumuz ");
    RaporMetni(d.field(QStringLiteral("txt_yatili_durum"), QRectF(3875, 5811, 1275, 283)), 9, false);
    RaporMetni(d.label(QStringLiteral("Label5"), QRectF(5150, 5811, 3570, 283)), 9, false).text =
        QStringLiteral("yatılı öğrencisinin yapılan yoklamalarda");
    RaporMetni(d.label(QStringLiteral("Label6"), QRectF(425, 6094, 7370, 284)), 9, false).text =
        QStringLiteral("bulunmadığı tespit edilmiştir.");
    RaporMetni(d.label(QStringLiteral("Label7"), QRectF(850, 6520, 7087, 283)), 9, false).text =
        QStringLiteral("Gereğinin yapılmasını ve neticesinin bildirilmesini arz ederim.");
    RaporMetni(d.field(QStringLiteral("txt_okul_muduru"), QRectF(5730, 7080, 2970, 285)), 9, false, rpt::HAlign::Center);
    RaporMetni(d.label(QStringLiteral("Label8"), QRectF(5730, 7365, 2970, 285)), 9, true, rpt::HAlign::Center).text =
        QStringLiteral("Müdür");
    RaporMetni(d.label(QStringLiteral("Label10"), QRectF(570, 7950, 1500, 285)), 9, true, rpt::HAlign::Center).text =
        QStringLiteral("ÖĞRENCİNİN ");
    // The colon (a size larger) and the value stand on the caption's line;
    // the address's further lines keep their own.
    for (const KimlikSatiri& s : kKimlik) {
        // Stays null for the two continuation lines, which get no colon and are not aligned to
        // anything.
        rpt::TextControl* baslik = nullptr;
        if (s.baslikAdi) {
            baslik = &RaporMetni(d.label(QString::fromLatin1(s.baslikAdi), QRectF(570, s.ust, 2010, 285)), 9, false);
            baslik->text = QString::fromUtf8(s.baslik);
            rpt::TextControl& ikiNokta = RaporMetni(
                d.label(QString::fromLatin1(s.ikiNoktaAdi), QRectF(2580, s.ust, 225, 285)), 10, false, rpt::HAlign::Center);
            ikiNokta.text = QStringLiteral(":");
            // The colon is 10 point and the caption 9, so equal tops alone would not put them on
            // one line.
            rpt::shareBaseline(ikiNokta, *baslik);
        }
        rpt::TextControl& alan = RaporMetni(d.field(QString::fromLatin1(s.alan), QRectF(s.al, s.at, s.aw, s.ah)), 9, false);
        if (baslik)
            rpt::shareBaseline(alan, *baslik);
    }
    rpt::TextControl& telefon = RaporMetni(d.label(QStringLiteral("Label27"), QRectF(570, 11055, 2010, 285)), 9, true);
    telefon.text = QStringLiteral("Veli Cep Telefonu");
    rpt::TextControl& ikiNokta =
        RaporMetni(d.label(QStringLiteral("Label28"), QRectF(2580, 11055, 225, 285)), 10, true, rpt::HAlign::Center);
    ikiNokta.text = QStringLiteral(":");
    rpt::shareBaseline(ikiNokta, telefon);
    rpt::shareBaseline(RaporMetni(d.field(QStringLiteral("fldVeliCepTelefonu"), QRectF(2835, 11055, 4545, 285)), 9, true),
                       telefon);
}

void KacakOgrenciRaporu::initialize()
{
    // Letter is the page setting only; the printer's own paper is given its size in reportStart.
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
}

void KacakOgrenciRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    // The letter is printed on 210 × 282 mm paper.
    printer().setPaper(rpt::PaperCustom);
    // 56.7 twips make a millimetre: the width is 210 × 56.7 = 11907 and the height 282 × 56.7 =
    // 15989.4.
    printer().setPaperWidth(210 * 56.7);
    printer().setPaperHeight(282 * 56.7);
    const core::Oturum& o = core::oturum();
    text(u"txt_okul_muduru")->text = o.OkulMuduru;
    text(u"txt_sayi")->text = b_.sayi;
    text(u"txt_konu")->text = b_.konu;
    // The date is that of the run, not of the moment the report object was made.
    text(u"txt_tarih")->text = core::TarihMetni(sys::clock().today());
    text(u"txt_il_adi")->text = o.Sehir;
    text(u"Label3")->text = b_.makam;
    text(u"txt_il")->text = b_.yer;
    attendance::ResmiBasliklariDoldur(*this, QStringLiteral("txt_baslik"));
    rpt::RaporBosluklariniUygula(*this);
    // A further run of the same object must begin at the first ticked row again; without this it
    // would go on from where the last one ended.
    sayac_ = 0;
}

void KacakOgrenciRaporu::fetchData(bool& eof)
{
    // Grid rows count from 1, so 0 is free to mean that no ticked row is left. In that case the
    // method returns before it touches a field.
    const int r = SonrakiIsaretliSatir(g_, sayac_);
    eof = r == 0;
    if (eof)
        return;
    auto hucre = [&](int c) { return g_.text(r, c); };
    // The "Numarası" of the letter is the boarding number; the school number in kKacakOkulNo is
    // not printed.
    text(u"txtNumara")->text = hucre(kKacakKonaklikNo);
    text(u"txt_adi")->text = hucre(kKacakAdi) + QLatin1Char(' ') + hucre(kKacakSoyadi);
    text(u"txt_sinifi")->text = hucre(kKacakSinif);
    text(u"txt_dogum_yeri")->text = hucre(kKacakDogumYeri);
    // The cell holds the date as stored; it gets its printed form only here.
    text(u"txt_dogum_tarihi")->text = core::TarihDuzenle(hucre(kKacakDogumTarihi));
    text(u"txt_baba_adi")->text = hucre(kKacakBabaAdi);
    text(u"txt_ana_adi")->text = hucre(kKacakAnneAdi);
    // The guardian's address over its three lines, broken at words where
    // each line is full, one size for all three; the first stands on its
    // caption's line.
    rpt::TextControl& adres1 = *text(u"txt_veli_adresi1");
    // The sizes are listed from the largest, 9 point, down to 7 in steps of a half.
    AdresiSatirlaraYerlestir({&adres1, text(u"txt_veli_adresi2"), text(u"txt_veli_adresi3")}, detail(),
                             hucre(kKacakVeliAdresi), {9, 8.5, 8, 7.5, 7});
    // Repeated for each student, because the address may have come out in another size than the
    // one the constructor aligned.
    rpt::shareBaseline(adres1, *text(u"Label17"));
    text(u"fldVeliCepTelefonu")->text = hucre(kKacakVeliCep);
    // The cell already carries the word that YatiliTurKelimesi made, without "Yatılı", since
    // Label5 goes on with "yatılı öğrencisinin". An empty word leaves the gap between the labels
    // blank.
    text(u"txt_yatili_durum")->text = hucre(kKacakTurKelimesi).trimmed();
}

void KacakOgrenciRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

// kBaslik is a text apart from the caption set in the constructor; changing one leaves the other
// as it is.
void KacakOgrenciRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

void KacakOgrenciRaporu::keyDown(int vk, int)
{
    if (vk == 27)
        unload();
}

}  // namespace documents
