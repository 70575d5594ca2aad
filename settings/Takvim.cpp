/*
 * Keeps a school-year calendar as a grid of month rows, September to August, with one column per
 * day, and stores it as two strings in Sb_Takvim. The grid is built from weekdays or loaded from a
 * stored string, edited by key presses, and read back as one character per day: a day code or a
 * weekday digit. The row headings carry the year, so they must be set before weekdays can be
 * worked out. Saving merges single days into the stored row by comparing the screen, the values
 * loaded and the values stored now.
 */
#include "settings/Takvim.h"

#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "core/Tarih.h"
#include "platform/db/Database.h"

#include <QDate>

namespace settings {

namespace {

// Calendar month of a month row: rows 1..4 September..December, 5..12 January..August.
int RowAy(int satir)
{
    // Row 1 gives 9 (September) and row 4 gives 12; row 5 gives 1 (January) and row 12 gives 8.
    return satir <= 4 ? satir + 8 : satir - 4;
}

// Month name of a month row.
QString AyAdi(int satir)
{
    static const char16_t* const aylar[] = {u"Eylül", u"Ekim", u"Kasım", u"Aralık", u"Ocak", u"Şubat",
                                            u"Mart", u"Nisan", u"Mayıs", u"Haziran", u"Temmuz", u"Ağustos"};
    // Rows count from 1 and the array from 0; a row outside 1..12 would read past the array.
    return QString::fromUtf16(aylar[satir - 1]);
}

int IlkYil(const QString& ogretimYili)
{
    // "2026-2027" gives 2026 here and 2027 in IkinciYil; text that is no number gives 0, which
    // QDate treats as an invalid year.
    return ogretimYili.trimmed().left(4).toInt();
}
int IkinciYil(const QString& ogretimYili)
{
    return ogretimYili.trimmed().right(4).toInt();
}

}  // namespace

int TakvimIzgarasi::toplam(int satir) const
{
    // Only these six codes count towards the total; school days (empty) and the "X" of days that
    // do not exist are left out.
    static const QStringList kodlar{QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("T"),
                                    QStringLiteral("Y"), QStringLiteral("I"), QStringLiteral("S")};
    int n = 0;
    for (int c = kIlkGunSutunu; c <= kSonGunSutunu; ++c)
        if (kodlar.contains(hucreler_[satir][c].metin))
            ++n;
    return n;
}

void TakvimIzgarasi::temizle()
{
    // Resets the day cells only; the month headings stay, so a calendar can be reloaded under the
    // same year.
    for (int r = 1; r <= kAySayisi; ++r)
        for (int c = kIlkGunSutunu; c <= kSonGunSutunu; ++c)
            hucreler_[r][c] = TakvimHucresi{};
}

void TakvimIzgarasi::Takvim_Baslik(const QString& ogretimYili)
{
    const int y1 = IlkYil(ogretimYili);
    const int y2 = IkinciYil(ogretimYili);
    // The heading, such as "2026-Eylül", is also data: satirYili reads the year back from its
    // first four characters, so the year must stay in front.
    for (int r = 1; r <= kAySayisi; ++r)
        basliklar_[r] = QString::number(r <= 4 ? y1 : y2) + u'-' + AyAdi(r);
}

void TakvimIzgarasi::TakvimOlustur(const QString& ogretimYili)
{
    temizle();
    Takvim_Baslik(ogretimYili);
    for (int r = 1; r <= kAySayisi; ++r) {
        const int yil = r <= 4 ? IlkYil(ogretimYili) : IkinciYil(ogretimYili);
        const int ay = RowAy(r);
        // With an unusable year the month counts as 31 days, and the invalid dates below have
        // weekday 0, so no weekend is marked.
        const int uzunluk = QDate(yil, ay, 1).isValid() ? QDate(yil, ay, 1).daysInMonth() : 31;
        for (int gun = 1; gun <= 31; ++gun) {
            // Day 1 sits in column 2, hence gun + 1 here and sutun - 1 wherever a column is turned
            // back into a day.
            TakvimHucresi& h = hucreler_[r][gun + 1];
            // February 2027 has 28 days, so days 29 to 31 become locked "X" cells that no code key
            // can fill.
            if (gun > uzunluk) {
                h.metin = QStringLiteral("X");
                h.kilitli = true;
                continue;
            }
            const int hg = QDate(yil, ay, gun).dayOfWeek();
            if (hg == 7) {
                h.metin = QStringLiteral("P");
                h.zemin = kTakvimKirmizi;
            } else if (hg == 6) {
                h.metin = QStringLiteral("C");
                h.zemin = kTakvimKirmizi;
            }
        }
    }
}

int TakvimIzgarasi::satirYili(int satir) const
{
    return basliklar_[satir].left(4).toInt();
}

void TakvimIzgarasi::kontrol(int satir, int sutun)
{
    // Puts the weekend code back on a Saturday or Sunday, whatever the cell holds. Weekdays, dates
    // that do not exist and cells outside the day area are left alone.
    if (satir < 1 || satir > kAySayisi || sutun < kIlkGunSutunu || sutun > kSonGunSutunu)
        return;
    const int yil = satirYili(satir);
    const int gun = sutun - 1;
    if (!core::GercekTarihmi(gun, RowAy(satir), yil))
        return;
    const int hg = QDate(yil, RowAy(satir), gun).dayOfWeek();
    TakvimHucresi& h = hucreler_[satir][sutun];
    if (hg == 6) {
        h.zemin = kTakvimKirmizi;
        h.metin = QStringLiteral("C");
    } else if (hg == 7) {
        h.zemin = kTakvimKirmizi;
        h.metin = QStringLiteral("P");
    }
}

std::pair<int, int> TakvimIzgarasi::tus(int satir, int sutun, int tusKodu)
{
    QString kod;
    quint32 renk = 0;
    switch (tusKodu) {
    case kTusEnter: kod = QStringLiteral("T"); renk = kTakvimKirmizi; break;
    case kTusF7: kod = QStringLiteral("Y"); renk = kTakvimMavi; break;
    case kTusF8: kod = QStringLiteral("I"); renk = kTakvimYesil; break;
    case kTusF9: kod = QStringLiteral("S"); renk = kTakvimMor; break;
    case kTusBosluk: break;
    // A key without a meaning here changes nothing and leaves the cursor in place; the handled
    // keys move it even when the cell stays as it was.
    default: return {satir, sutun};
    }
    const bool gunHucresi =
        satir >= 1 && satir <= kAySayisi && sutun >= kIlkGunSutunu && sutun <= kSonGunSutunu;
    if (gunHucresi) {
        TakvimHucresi& h = hucreler_[satir][sutun];
        auto haftaSonu = [&h] { return h.metin == u"P" || h.metin == u"C"; };
        if (tusKodu == kTusBosluk) {
            // Space empties a weekday. On a Saturday holding "T" it clears the "T", and kontrol
            // then writes "C" back.
            if (!h.kilitli && !haftaSonu() && h.metin != u"X") {
                h.metin.clear();
                h.zemin = kTakvimBeyaz;
            }
            kontrol(satir, sutun);
        } else if (haftaSonu()) {
            // A code key replaces the red weekend mark directly.
            if (h.zemin == kTakvimKirmizi) {
                h.zemin = renk;
                h.metin = kod;
            }
        } else {
            // Runs first so that a weekend day already given another code returns to "C" or "P":
            // F7 on a Saturday sets "Y", and a second code key restores "C". The weekend test
            // below then stops the new code from being written.
            kontrol(satir, sutun);
            if (!haftaSonu() && !h.kilitli) {
                // On a weekday the colour decides: a white cell takes the code, the same colour
                // again clears it, and another colour stays until the cell is cleared.
                if (h.zemin == kTakvimBeyaz) {
                    h.zemin = renk;
                    h.metin = kod;
                } else if (h.zemin == renk) {
                    h.zemin = kTakvimBeyaz;
                    h.metin.clear();
                }
            }
        }
    }
    // The cursor moves one cell on; past the last day to day 1 of the next
    // month (August to September). The total column also goes on to the next row.
    if (sutun >= kSonGunSutunu)
        return {satir >= kAySayisi ? 1 : satir + 1, kIlkGunSutunu};
    return {satir, sutun + 1};
}

QString TakvimIzgarasi::tatilDizisi() const
{
    QString s;
    s.reserve(core::kGunSayisi);
    for (int r = 1; r <= kAySayisi; ++r)
        for (int c = kIlkGunSutunu; c <= kSonGunSutunu; ++c) {
            const QString t = hucreler_[r][c].metin.trimmed();
            // Each cell adds exactly one character, "0" when empty, so a day's position is always
            // (row - 1) * 31 + day - 1. yukle and TakvimKaydet rely on this.
            s += t.isEmpty() ? QChar(u'0') : t.at(0);
        }
    return s;
}

QString TakvimIzgarasi::gunDizisi() const
{
    QString s;
    s.reserve(core::kGunSayisi);
    for (int r = 1; r <= kAySayisi; ++r) {
        const int yil = satirYili(r);
        for (int c = kIlkGunSutunu; c <= kSonGunSutunu; ++c) {
            const int gun = c - 1;
            // Monday is 1 and Sunday 7; 1 September 2026, a Tuesday, gives "2". Without headings
            // the year is 0 and every day becomes "X".
            if (hucreler_[r][c].kilitli || yil <= 0 || !core::GercekTarihmi(gun, RowAy(r), yil))
                s += u'X';
            else
                s += QChar(u'0' + QDate(yil, RowAy(r), gun).dayOfWeek());
        }
    }
    return s;
}

std::optional<quint32> TakvimIzgarasi::kodRengi(const QString& kod)
{
    if (kod == u"C" || kod == u"P" || kod == u"T")
        return kTakvimKirmizi;
    if (kod == u"Y")
        return kTakvimMavi;
    if (kod == u"I")
        return kTakvimYesil;
    if (kod == u"S")
        return kTakvimMor;
    if (kod == u"X")
        return kTakvimBeyaz;
    // No colour means an unknown code, "0" included; yukle then leaves the cell empty.
    return std::nullopt;
}

void TakvimIzgarasi::yukle(const QString& takvimTatil)
{
    temizle();
    const QString t = takvimTatil.trimmed();
    for (int r = 1; r <= kAySayisi; ++r)
        for (int c = kIlkGunSutunu; c <= kSonGunSutunu; ++c) {
            // Counted from 1: 1 October (row 2, column 2) is 31 + 1 = 32, read at index 31. Days
            // beyond a shorter string stay empty.
            const int sira = (r - 1) * 31 + (c - 1);
            if (sira > t.size())
                continue;
            const QString kod(t.at(sira - 1));
            const auto renk = kodRengi(kod);
            if (!renk)
                continue;
            TakvimHucresi& h = hucreler_[r][c];
            h.metin = kod;
            if (kod == u"X")
                h.kilitli = true;
            else
                h.zemin = *renk;
        }
}

bool TakvimTablosuVarmi(db::Database& yil)
{
    return yil.tableExists(u"Sb_Takvim");
}

void TakvimTablosuHazirla(db::Database& yil)
{
    // An existing table is left as it is, so this can be called repeatedly.
    if (!TakvimTablosuVarmi(yil))
        core::sema::TabloOlustur(yil, core::sema::TakvimTablosu());
}

std::optional<QString> TakvimOku(db::Database& yil, std::optional<qint64>* satir)
{
    // The lowest rowid is the calendar row, the same choice TakvimKaydet makes. No row gives
    // nullopt, and `satir` is then emptied too.
    db::Recordset rs = yil.query(QStringLiteral("SELECT rowid AS Satir_Yeri, Takvim_Tatil FROM Sb_Takvim ORDER BY rowid"));
    if (satir) *satir = rs.eof() ? std::nullopt : std::optional<qint64>(rs.fields(0).asInt());
    if (rs.eof())
        return std::nullopt;
    return rs.fields(1).asString();
}

namespace {

// One day slot of a stored string: "0" where the string is shorter.
QChar Gun(const QString& dizi, int i)
{
    return i < dizi.size() ? dizi.at(i) : QChar(u'0');
}

QString GunKodu(QChar c)
{
    return c == u'0' ? QStringLiteral("(okul günü)") : QString(c);
}

}  // namespace

// Each round reads the row, works out the clerk's days, asks about conflicts with no transaction
// open, and writes through a plan. If the row changed between read and write, the next round
// starts from the new contents, at most five times.
core::KayitSonucu TakvimKaydet(db::Database& yil, const QString& gunDizisi, const QString& tatilDizisi,
                               TakvimHafizasi& hafiza, const core::DegisiklikSorucu& sor, QString* mesaj)
{
    const QStringList kolonlar{QStringLiteral("Takvim_Gun"), QStringLiteral("Takvim_Tatil")};
    for (int tur = 0; tur < 5; ++tur) {
        // What is stored now, day by day, against the calendar as shown at the load.
        std::optional<qint64> satir;
        QString kayitliTatil;
        QString kayitliGun;
        {
            db::Transaction okuma(yil, db::Transaction::Read);
            db::Recordset rs =
                yil.query(QStringLiteral("SELECT rowid AS Satir_Yeri, Takvim_Gun, Takvim_Tatil FROM Sb_Takvim ORDER BY rowid"));
            if (!rs.eof()) {
                satir = rs.fields(0).asInt();
                kayitliGun = rs.fields(1).asString();
                kayitliTatil = rs.fields(2).asString();
            }
            okuma.commit();
        }
        // Only the row that was loaded may be edited; if it is gone, or the first row now has
        // another rowid, nothing is written.
        if (hafiza.satir && satir != hafiza.satir) {
            core::KayitSonucu s;
            s.tur = core::KayitSonucu::Gitmis;
            if (mesaj) *mesaj = core::GitmisKayitMesaji(QStringLiteral("Takvim"));
            return s;
        }

        // The days the clerk changed; those another copy changed too are asked about.
        QList<int> gunler;
        QList<int> sorulanGunler;
        QList<core::DegisenAlan> sorulacak;
        for (int i = 0; satir && i < tatilDizisi.size(); ++i) {
            const QChar ekran = tatilDizisi.at(i);
            const QChar yuklenen = Gun(hafiza.tatil, i);
            const QChar kayitli = Gun(kayitliTatil, i);
            // Loaded "0" and screen "T": stored "0" is written without a question, stored "Y" is
            // asked about, and stored "T" needs no write. Days the clerk left alone keep what is
            // stored.
            if ((ekran == yuklenen && Gun(gunDizisi, i) == Gun(hafiza.gun, i)) || ekran == kayitli) continue;
            gunler << i;
            if (kayitli != yuklenen) {
                sorulanGunler << i;
                // Index 33 gives day 33 % 31 + 1 = 3 and month row 33 / 31 + 1 = 2, so "3 Ekim".
                sorulacak.append({QStringLiteral("%1 %2").arg(i % 31 + 1).arg(AyAdi(i / 31 + 1)), GunKodu(kayitli),
                                  GunKodu(ekran)});
            }
        }
        int hayir = 0;
        // A missing `sor` counts as "Hayır". Only the days asked about are dropped; the clerk's
        // other changes are still saved.
        if (!sorulacak.isEmpty() && !(sor && sor(sorulacak))) {
            for (int i : sorulanGunler) gunler.removeOne(i);
            hayir = int(sorulanGunler.size());
        }

        // The stored strings with the clerk's days, written only while the row
        // is still as read (the plan compares it again).
        // A new row is the clerk's calendar whole.
        QString tatil = satir ? kayitliTatil.leftJustified(tatilDizisi.size(), u'0') : tatilDizisi;
        // Padding a short stored string lets the loop below write by index; unknown weekdays are
        // filled with "X", unknown codes with "0".
        QString gun = satir ? kayitliGun.leftJustified(gunDizisi.size(), u'X') : gunDizisi;
        for (int i : gunler) {
            tatil[i] = tatilDizisi.at(i);
            if (i < gunDizisi.size()) gun[i] = gunDizisi.at(i);
        }
        // Holds the values just read, not those of the screen, so the plan objects only to a
        // change made since that read.
        core::YuklenenDegerler okunan(QStringLiteral("Sb_Takvim"), {QStringLiteral("rowid")});
        const db::Params anahtar{db::Value(satir.value_or(1))};
        // The row is its own identity: its rowid, read with its values.
        if (satir) okunan.hatirla(anahtar, {{kolonlar[0], kayitliGun}, {kolonlar[1], kayitliTatil}}, *satir);
        core::KayitPlani plan;
        core::PlanKaydi k{&okunan, anahtar, {{kolonlar[0], gun, {}}, {kolonlar[1], tatil, {}}},
                          satir ? core::PlanKaydi::Duzenle : core::PlanKaydi::Ekle, {}, QStringLiteral("Takvim")};
        plan.ekle(std::move(k));
        bool yenidenDegisti = false;
        core::KayitSonucu s = plan.kaydet(yil, [&](const QList<core::DegisenAlan>&) {
            // Refusing here keeps the plan from overwriting; the flag sends the loop into another
            // round instead of ending the save.
            yenidenDegisti = true;      // changed again since the read above: compared anew, day by day
            return false;
        });
        // A row added meanwhile is also met by a new round, which finds it and merges into it day
        // by day.
        if (yenidenDegisti || s.tur == core::KayitSonucu::Eklenmis) continue;
        if (s.kaydedildi()) {
            s.hayirIleKalan = hayir;
            // The memory moves on only after a successful save, so a failed one is still compared
            // with the old load. It takes the merged strings, which can differ from the grid
            // passed in. The rowid of a new row is read back from the table.
            hafiza.satir = satir ? satir : std::optional<qint64>(yil.scalar(
                                                QStringLiteral("SELECT MIN(rowid) FROM Sb_Takvim")).asInt());
            hafiza.gun = gun;
            hafiza.tatil = tatil;
        }
        if (mesaj) *mesaj = s.mesaj(plan);
        return s;
    }
    // Reached when the row kept changing in all five rounds; nothing was written and `hafiza` is
    // as before.
    core::KayitSonucu s;
    s.tur = core::KayitSonucu::TekrarDegisti;
    if (mesaj) *mesaj = s.mesaj(core::KayitPlani());
    return s;
}

}  // namespace settings
