/*
 * Builds the data of the monthly belletmen letter: the month's day rows, the names on them, the
 * two rich texts and the year's settings. AyinGunleri must run first, because it creates the dated
 * rows and their holiday texts; NobetcileriYaz then overwrites the names of days that have a staff
 * duty, and MektuptaNobetVar reads the flag that step leaves behind. The single-day lookup and the
 * whole-month fill share one query and one rule for adding names, so both give the same text and
 * line count for a day.
 */
#include "duty/AylikNobetListesi.h"

#include "core/OrtakAramalar.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "platform/db/Database.h"
#include "platform/report/PageSettings.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/rtf/TextFields.h"
#include "platform/sys/PathResolver.h"
#include "settings/SabitBilgiler.h"

#include <QFileInfo>
#include <algorithm>
#include <QHash>
#include <QTextDocument>

namespace duty {

namespace {

const QString kAyAdlari[13] = {QString(),
                               QStringLiteral("OCAK"),
                               QStringLiteral("ŞUBAT"),
                               QStringLiteral("MART"),
                               QStringLiteral("NİSAN"),
                               QStringLiteral("MAYIS"),
                               QStringLiteral("HAZİRAN"),
                               QStringLiteral("TEMMUZ"),
                               QStringLiteral("AĞUSTOS"),
                               QStringLiteral("EYLÜL"),
                               QStringLiteral("EKİM"),
                               QStringLiteral("KASIM"),
                               QStringLiteral("ARALIK")};

// Sunday first, as the list prints them.
const QString kGunAdlari[8] = {QString(),
                               QStringLiteral("PAZAR"),
                               QStringLiteral("PAZARTESİ"),
                               QStringLiteral("SALI"),
                               QStringLiteral("ÇARŞAMBA"),
                               QStringLiteral("PERŞEMBE"),
                               QStringLiteral("CUMA"),
                               QStringLiteral("CUMARTESİ")};

const QString kAdAyraci = QStringLiteral(",\r\n");

// The counter starts at 1 in the callers and rises only when a separator is added, so it equals
// the number of lines: three names make two separators and a count of 3. A name is never empty
// here, since the blank between first name and surname is always present.
void adEkle(QString& liste, int& sayac, const QString& ad)
{
    if (!liste.isEmpty()) {
        liste += kAdAyraci;
        ++sayac;
    }
    liste += ad;
}

// The staff duties of a date range, joined to the register, in date, slot
// and register-number order; `her` gets each row's date, staff kind and name.
template <class F>
void personelNobetleri(db::Database& v, const QDate& ilk, const QDate& son, F&& her)
{
    // A duty's date may carry a time of day: the range runs to the day after.
    db::Recordset rs = v.query(
        u"SELECT Nobet.GR_Tarih, Nobet.GR_GorevliTuru, Gorevli.G_Adi, Gorevli.G_Soyadi "
        u"FROM Nobet INNER JOIN Gorevli ON Nobet.GR_No = Gorevli.G_Sicil_No "
        u"WHERE Nobet.GR_Turu='G' AND Nobet.GR_Tarih>=? AND Nobet.GR_Tarih<? "
        u"ORDER BY Nobet.GR_Tarih, Nobet.GR_Nobet_No, Nobet.GR_No",
        {ilk, son.addDays(1)});
    // Both name parts are trimmed before joining, so padding stored in the register does not reach
    // the list.
    for (; !rs.eof(); rs.moveNext())
        her(rs.fields(0).asDate(), int(rs.fields(1).asInt()),
            rs.fields(2).asString().trimmed() + QLatin1Char(' ') + rs.fields(3).asString().trimmed());
}

// `varmi` is set before the kind is looked at, so a day whose duties are all of other kinds still
// counts as having one. The row height follows the longer list: three belletmen and one nöbetçi
// give 3, and an empty list still counts as one line.
void adlariEkle(GununAdlari& a, int tur, const QString& ad, int& b, int& n)
{
    a.varmi = true;
    if (tur == 1) adEkle(a.belletmen, b, ad);
    if (tur == 2) adEkle(a.nobetci, n, ad);
    a.satirSayisi = std::max(b, n);
}

}  // namespace

const std::array<AySecenegi, 12>& AyListesi()
{
    static const std::array<AySecenegi, 12> liste = [] {
        std::array<AySecenegi, 12> l;
        const int aylar[12] = {9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8};
        for (int i = 0; i < 12; ++i) l[size_t(i)] = {kAyAdlari[aylar[i]], aylar[i]};
        return l;
    }();
    return liste;
}

// September to December map to 0 to 3 and January to August to 4 to 11: October gives 10 - 9 = 1,
// March gives 3 + 3 = 6.
int VarsayilanAySirasi(const QDate& bugun)
{
    const int t = bugun.month();
    return t >= 9 ? t - 9 : t + 3;
}

AyAraligi AyinAraligi(int sira, const QString& ogretimYili)
{
    if (sira < 0 || sira > 11 || !core::OgretimYiliGecerlimi(ogretimYili)) return {};
    // Entries 0 to 3 are September to December and take the first four characters of the school
    // year; the rest take the last four. For a year written "2016-2017", entry 1 is October 2016
    // and entry 4 is January 2017.
    const int yil = (sira <= 3 ? ogretimYili.left(4) : ogretimYili.right(4)).toInt();
    const QDate ilk(yil, AyListesi()[size_t(sira)].ay, 1);
    // Stepping a month on and a day back finds the last day whatever the month's length, leap-year
    // February included.
    return {ilk, ilk.addMonths(1).addDays(-1)};
}

QStringList KagitEbatlari() { return {QStringLiteral("A4"), QStringLiteral("Dar Form")}; }

// Any text other than "Dar Form" falls back to A4.
int KagitKodu(const QString& ebat) { return ebat == QLatin1String("Dar Form") ? rpt::PaperLetter : rpt::PaperA4; }

QString UzunTarih(const QDate& tarih)
{
    if (!tarih.isValid()) return {};
    return QStringLiteral("%1 %2 %3")
        .arg(tarih.day(), 2, 10, QLatin1Char('0'))
        .arg(kAyAdlari[tarih.month()])
        .arg(tarih.year());
}

QString GunAdi(const QDate& tarih)
{
    if (!tarih.isValid()) return {};
    // Qt's week runs from Monday 1 to Sunday 7, while the name table starts with Sunday at 1:
    // Sunday gives 7 % 7 + 1 = 1, Saturday 6 + 1 = 7.
    return kGunAdlari[tarih.dayOfWeek() % 7 + 1];
}

std::vector<GunSatiri> AyinGunleri(db::Database& v, int sira, const QString& ogretimYili)
{
    std::vector<GunSatiri> satirlar;
    const AyAraligi a = AyinAraligi(sira, ogretimYili);
    if (!a.ilk.isValid()) return satirlar;
    // The calendar is read once for the month, by the rule of TakvimKodu.
    QString takvim;
    // Without the table or a row in it the calendar text stays empty and the month is still
    // listed.
    if (v.tableExists(u"Sb_Takvim")) {
        db::Recordset rs = v.query(u"SELECT Takvim_Tatil FROM Sb_Takvim");
        if (!rs.eof()) takvim = rs.fields(0).asString();
    }
    for (QDate d = a.ilk; d <= a.son; d = d.addDays(1)) {
        GunSatiri s;
        s.tarih = d;
        s.tarihMetni = core::TarihMetni(d);
        s.uzunTarih = UzunTarih(d);
        s.gunAdi = GunAdi(d);
        const QString kod = core::TakvimKodu(takvim, core::GunSirasi(d.month(), d.day()));
        if (kod == QLatin1String("T")) s.belletmen = s.nobetci = kTatilMetni;
        if (kod == QLatin1String("Y")) s.belletmen = s.nobetci = kYarimGunTatilMetni;
        // The flag is taken from the holiday text just written. NobetcileriYaz later replaces the
        // text but leaves the flag, so a holiday with teachers on duty stays marked.
        s.tatil = !s.nobetci.isEmpty();
        satirlar.push_back(std::move(s));
    }
    return satirlar;
}

// The same day is passed as both ends; the query's upper bound is the following day, so duties
// with a time of day are found too.
GununAdlari GununNobetcileri(db::Database& v, const QDate& tarih)
{
    GununAdlari a;
    int b = 1, n = 1;
    personelNobetleri(v, tarih, tarih, [&](const QDate&, int tur, const QString& ad) { adlariEkle(a, tur, ad, b, n); });
    return a;
}

// The first and last rows bound the query, so the rows must be in date order, as AyinGunleri
// builds them.
void NobetcileriYaz(db::Database& v, std::vector<GunSatiri>& satirlar)
{
    if (satirlar.empty()) return;
    struct Sayac {
        GununAdlari a;
        int b = 1, n = 1;
    };
    QHash<QDate, Sayac> gunler;
    personelNobetleri(v, satirlar.front().tarih, satirlar.back().tarih,
                      [&](const QDate& d, int tur, const QString& ad) {
                          // The first duty of a date creates its entry with both line counters at
                          // 1; later duties of that date add to it.
                          Sayac& s = gunler[d];
                          adlariEkle(s.a, tur, ad, s.b, s.n);
                      });
    for (GunSatiri& s : satirlar) {
        const auto it = gunler.constFind(s.tarih);
        if (it == gunler.constEnd()) continue;
        s.belletmen = it->a.belletmen;
        s.nobetci = it->a.nobetci;
        s.satirSayisi = it->a.satirSayisi;
        // A day with only other staff kinds gets here with two empty lists: its holiday text is
        // gone and it does not count as having a teacher.
        s.nobetli = !s.belletmen.isEmpty() || !s.nobetci.isEmpty();
    }
}

bool MektuptaNobetVar(const std::vector<GunSatiri>& satirlar)
{
    return std::any_of(satirlar.begin(), satirlar.end(), [](const GunSatiri& s) { return s.nobetli; });
}

QString AydaNobetYokMetni(const std::vector<GunSatiri>& satirlar, const QString& ayAdi)
{
    // The year comes from the first row, because the month's name alone does not tell which half
    // of the school year it lies in.
    const QString ay = satirlar.empty() ? ayAdi : ayAdi + QLatin1Char(' ') + QString::number(satirlar.front().tarih.year());
    return QStringLiteral("%1 ayında listelenecek nöbetçi kaydı bulunamadı; liste yazdırılmadı.").arg(ay);
}

bool NobetKaydiVarmi(db::Database& v)
{
    return v.scalar(u"SELECT COUNT(*) FROM Nobet INNER JOIN Gorevli ON Nobet.GR_No = Gorevli.G_Sicil_No "
                    u"WHERE Nobet.GR_Turu='G'")
               .asInt() > 0;
}

QString MetinDosyasiYolu(const QString& dosyaAdi)
{
    return sys::resolvePath(core::oturum().ProgramKlasoru + QLatin1Char('/') + dosyaAdi);
}

bool MetinleriOku(QTextDocument& ust, QTextDocument& alt)
{
    const QString ustYol = MetinDosyasiYolu(kUstMetinDosyasi);
    if (!QFileInfo(ustYol).isFile()) return false;
    // A failed read clears the document, so no half-read text remains. The result is still true,
    // as it depends only on the upper file being there.
    if (!rtf::readFile(ustYol, ust)) ust.clear();
    if (!rtf::readFile(MetinDosyasiYolu(kAltMetinDosyasi), alt)) alt.clear();
    return true;
}

QString MetinleriYaz(const QTextDocument& ust, const QTextDocument& alt)
{
    QStringList yazilamayanlar;
    // The writer returns an error text, empty on success. Both files are tried before the message
    // is built, so one failure does not stop the other.
    if (!rtf::writeFile(ust, MetinDosyasiYolu(kUstMetinDosyasi)).isEmpty()) yazilamayanlar << kUstMetinDosyasi;
    if (!rtf::writeFile(alt, MetinDosyasiYolu(kAltMetinDosyasi)).isEmpty()) yazilamayanlar << kAltMetinDosyasi;
    if (yazilamayanlar.isEmpty()) return {};
    return QStringLiteral("%1 dosyası kaydedilemedi.").arg(yazilamayanlar.join(QStringLiteral(" ve ")));
}

MektupAyarlari MektupAyarlariniOku(const QString& ogretimYili)
{
    MektupAyarlari m;
    try {
        // A year without a settings row skips the block and leaves the fields empty.
        if (const auto a = settings::AyarServisi::yilAyarlari(ogretimYili)) {
            m.okulMuduru = a->Sb_OkulMuduru.trimmed();
            m.mudurYardimcisi = a->Sb_MudurYardimcisi.trimmed();
            m.ilce = a->Sb_Ilce.trimmed();
            for (size_t i = 0; i < 4; ++i) m.resmiBaslik[i] = a->resmiBaslik[i].trimmed();
        }
    } catch (const std::exception&) {
        // An unreadable settings file prints the letter without these values.
    }
    return m;
}

void UstMetniDoldur(QTextDocument& doc, const QString& ogretimYili, const QString& ayAdi, const MektupAyarlari& a)
{
    rtf::LetterFields f;
    f.calismaYili = ogretimYili;
    f.ayAdi = ayAdi;
    f.mudurYrdAdi = a.mudurYardimcisi;
    f.okulMuduru = a.okulMuduru;
    rtf::fillLetterFields(doc, f);
}

}  // namespace duty
