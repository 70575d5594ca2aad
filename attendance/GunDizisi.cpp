/*
 * Treats a student's year as one fixed-length text with a character per day, and counts and
 * formats the absences found in it. Slots are numbered from 1, so each access subtracts one, and a
 * blank means no entry. Reading, writing and clearing work on single slots, while the totals run
 * over whole texts and can add up several of them. A separate check tells whether a date belongs
 * to the school year.
 */
#include "attendance/GunDizisi.h"

#include <cmath>

namespace attendance {

QString GunKodu(QStringView metin, int sira)
{
    // A slot outside the text reads as no entry, not as an error. For "D r", slot 1 gives "D",
    // while slots 2 and 4 both give an empty string.
    if (sira < 1 || sira > metin.size())
        return QString();
    const QChar c = metin.at(sira - 1);
    return c.isSpace() ? QString() : QString(c);
}

namespace {

// Every blank year shares one buffer until a day is written: a class of
// students without a row yet fills no 374 blanks each.
const QString& BosDizi()
{
    // QString shares its data until it is changed, so copies of this text cost no new buffer; the
    // first write to a copy detaches it and leaves this one blank.
    static const QString bos(kTamponUzunlugu, u' ');
    return bos;
}

}  // namespace

GunDizisi::GunDizisi() : metin_(BosDizi()) {}

// Cuts a longer text and pads a shorter one, so that any slot `yaz` and `temizle` accept can be
// indexed. leftJustified alone would not shorten.
GunDizisi::GunDizisi(const QString& saklanan)
    : metin_(saklanan.left(kTamponUzunlugu).leftJustified(kTamponUzunlugu, u' '))
{
}

bool GunDizisi::yaz(int sira, const QString& kod)
{
    if (sira < 1 || sira > kTamponUzunlugu)
        return false;
    // Only the first character after trimming is kept: " Dx" stores "D". An empty or blank code
    // clears the day.
    const QString k = kod.trimmed();
    metin_[sira - 1] = k.isEmpty() ? QChar(u' ') : k.at(0);
    return true;
}

void GunDizisi::temizle(int ilk, int son)
{
    // Limits the range to the buffer: -3 to 2 clears slots 1 and 2, and a range whose end lies
    // before its start clears nothing.
    ilk = std::max(ilk, 1);
    son = std::min(son, kTamponUzunlugu);
    for (int i = ilk; i <= son; ++i)
        metin_[i - 1] = u' ';
}

void DevamsizliklariEkle(DevamsizlikToplamlari& t, QStringView dizi, bool noktasizI)
{
    // Capitals count a whole day and small letters half: "DdR" adds 1.5 to Devamsiz and 1 to
    // Raporlu. Unknown characters and blanks add nothing.
    for (const QChar c : dizi) {
        switch (c.unicode()) {
        case u'D': t.Devamsiz += 1; break;
        case u'd': t.Devamsiz += 0.5; break;
        case u'R': t.Raporlu += 1; break;
        case u'r': t.Raporlu += 0.5; break;
        case u'İ': t.Izinli += 1; break;
        case u'i': t.Izinli += 0.5; break;
        // The dotless forms count only when the caller's rule asks for it: "İiIı" gives 1.5
        // without the flag and 3 with it.
        case u'I': if (noktasizI) t.Izinli += 1; break;
        case u'ı': if (noktasizI) t.Izinli += 0.5; break;
        // Both cases add one, since Gec is a count of times and not of days.
        case u'G':
        case u'g': t.Gec += 1; break;
        case u'N': t.Nobetci += 1; break;
        case u'n': t.Nobetci += 0.5; break;
        case u'C': t.Cezali += 1; break;
        case u'c': t.Cezali += 0.5; break;
        case u'S': t.Sevkli += 1; break;
        case u's': t.Sevkli += 0.5; break;
        case u'F': t.Faaliyet += 1; break;
        case u'f': t.Faaliyet += 0.5; break;
        case u'M': t.Mazeret += 1; break;
        case u'm': t.Mazeret += 0.5; break;
        case u'E': t.Evci += 1; break;
        case u'e': t.Evci += 0.5; break;
        default: break;
        }
    }
}

DevamsizlikToplamlari Devamsizliklari_Topla(const QStringList& diziler, const SayimKurali& kural)
{
    DevamsizlikToplamlari t;
    for (const QString& d : diziler)
        DevamsizliklariEkle(t, d, kural.noktasizI);
    return t;
}

QString ToplamMetni(double deger)
{
    // Half away from zero at one decimal; the totals are halves, so exact.
    const double r = std::round(deger * 10.0) / 10.0;
    // Keeps one decimal even for whole values: 3 becomes "3.0".
    return QString::number(r, 'f', 1);
}

QString GecMetni(qint32 gec, const SayimKurali& kural)
{
    // Three late arrivals read "3.0" under the decimal rule and "3" otherwise.
    return kural.gecOndalikli ? ToplamMetni(gec) : QString::number(gec);
}

}  // namespace attendance

namespace attendance {

// Returns the message to show, or an empty string when the date is accepted; the one-day listing
// stops on anything else.
QString OkulYiliTarihHatasi(const QDate& tarih, const QString& ogretimYili)
{
    const int y1 = ogretimYili.left(4).toInt();
    const int y2 = ogretimYili.right(4).toInt();
    if (!tarih.isValid() || (tarih.year() != y1 && tarih.year() != y2))
        return QStringLiteral("Eğitim Yilı ile Devamsızlığın Kaydedileceği Yıl Aynı Değil");
    const bool ilkYariyil = tarih.month() >= 9;
    // For "2023-2024", October 2023 and March 2024 pass, while March 2023 and October 2024 have
    // the right year but the wrong half. Years that do not follow one another, as in "2023-2025",
    // are refused here too.
    if ((tarih.year() == y1 && !ilkYariyil) || (tarih.year() == y2 && ilkYariyil) || y2 != y1 + 1)
        return QStringLiteral("Devamsızlığı Kaydetmek İstediğiniz Ayı Eylül %1 ile Ağustos %2 Ayları Arasında Seçiniz ..")
            .arg(ogretimYili.left(4), ogretimYili.right(4));
    return QString();
}

}  // namespace attendance
