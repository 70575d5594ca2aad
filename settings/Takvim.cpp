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
    return satir <= 4 ? satir + 8 : satir - 4;
}

int IlkYil(const QString& ogretimYili)
{
    return ogretimYili.trimmed().left(4).toInt();
}
int IkinciYil(const QString& ogretimYili)
{
    return ogretimYili.trimmed().right(4).toInt();
}

}  // namespace

int TakvimIzgarasi::toplam(int satir) const
{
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
    for (int r = 1; r <= kAySayisi; ++r)
        for (int c = kIlkGunSutunu; c <= kSonGunSutunu; ++c)
            hucreler_[r][c] = TakvimHucresi{};
}

void TakvimIzgarasi::Takvim_Baslik(const QString& ogretimYili)
{
    static const char16_t* const aylar[] = {u"-Eylül", u"-Ekim", u"-Kasım", u"-Aralık", u"-Ocak", u"-Şubat",
                                            u"-Mart", u"-Nisan", u"-Mayıs", u"-Haziran", u"-Temmuz", u"-Ağustos"};
    const int y1 = IlkYil(ogretimYili);
    const int y2 = IkinciYil(ogretimYili);
    for (int r = 1; r <= kAySayisi; ++r)
        basliklar_[r] = QString::number(r <= 4 ? y1 : y2) + QString::fromUtf16(aylar[r - 1]);
}

void TakvimIzgarasi::TakvimOlustur(const QString& ogretimYili)
{
    temizle();
    Takvim_Baslik(ogretimYili);
    for (int r = 1; r <= kAySayisi; ++r) {
        const int yil = r <= 4 ? IlkYil(ogretimYili) : IkinciYil(ogretimYili);
        const int ay = RowAy(r);
        const int uzunluk = QDate(yil, ay, 1).isValid() ? QDate(yil, ay, 1).daysInMonth() : 31;
        for (int gun = 1; gun <= 31; ++gun) {
            TakvimHucresi& h = hucreler_[r][gun + 1];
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
    default: return {satir, sutun};
    }
    const bool gunHucresi =
        satir >= 1 && satir <= kAySayisi && sutun >= kIlkGunSutunu && sutun <= kSonGunSutunu;
    if (gunHucresi) {
        TakvimHucresi& h = hucreler_[satir][sutun];
        auto haftaSonu = [&h] { return h.metin == u"P" || h.metin == u"C"; };
        if (tusKodu == kTusBosluk) {
            if (!h.kilitli && !haftaSonu() && h.metin != u"X") {
                h.metin.clear();
                h.zemin = kTakvimBeyaz;
            }
            kontrol(satir, sutun);
        } else if (haftaSonu()) {
            if (h.zemin == kTakvimKirmizi) {
                h.zemin = renk;
                h.metin = kod;
            }
        } else {
            kontrol(satir, sutun);
            if (!haftaSonu() && !h.kilitli) {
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
    return std::nullopt;
}

void TakvimIzgarasi::yukle(const QString& takvimTatil)
{
    temizle();
    const QString t = takvimTatil.trimmed();
    for (int r = 1; r <= kAySayisi; ++r)
        for (int c = kIlkGunSutunu; c <= kSonGunSutunu; ++c) {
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
    if (!TakvimTablosuVarmi(yil))
        core::sema::TabloOlustur(yil, core::sema::TakvimTablosu());
}

std::optional<QString> TakvimOku(db::Database& yil)
{
    db::Recordset rs = yil.query(QStringLiteral("SELECT Takvim_Tatil FROM Sb_Takvim"));
    if (rs.eof())
        return std::nullopt;
    return rs.fields(0).asString();
}

void TakvimKaydet(db::Database& yil, const QString& gunDizisi, const QString& tatilDizisi)
{
    db::Transaction tx(yil);
    db::Recordset rs = yil.openRecordset(QStringLiteral("Sb_Takvim"), db::RsType::Dynaset);
    if (rs.eof()) {
        rs.addNew();
    } else {
        rs.moveFirst();
        rs.edit();
    }
    rs[u"Takvim_Gun"] = gunDizisi;
    rs[u"Takvim_Tatil"] = tatilDizisi;
    rs.update();
    rs.close();
    tx.commit();
}

}  // namespace settings
