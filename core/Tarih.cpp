/*
 * Converts dates between display, stored and compact text, QDate values and the 1..372 day slots
 * of a school year. The checking functions turn text fields into numbers through sayi and let
 * GercekTarihmi decide, so an unreadable field and an impossible date fail the same way.
 * TarihSekizHane and TarihParcala instead only cut and pad the text through parcala, without
 * checking that it is a date. Slot arithmetic runs both ways: GunSirasi makes a slot and
 * SiradanTarih turns it back into text. The code keeps no state of its own; one SiradanTarih
 * overload reads the school year from the session.
 */
#include "core/Tarih.h"

#include "core/Oturum.h"
#include "platform/text/Vb.h"

namespace core {

namespace {

// Slot number of a month within the school year: September 1 .. August 12.
int aySirasi(int ay)
{
    // September gives 1, December 4, January 5 and August 12.
    return ay >= 9 ? ay - 8 : ay + 4;
}

bool rakamlarmi(QStringView s)
{
    // An empty field is not a number, so sayi gives -1 for it and not 0.
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

int sayi(QStringView s)
{
    // The -1 lies below every lower limit in GercekTarihmi, so callers need no separate check for
    // text that is not numeric.
    return rakamlarmi(s) ? s.toInt() : -1;
}

QString iki(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

bool ayiracmi(QChar c)
{
    return c == u'/' || c == u'-' || c == u'.';
}

// The separator of a display-form text: its second character unless that is
// a digit, then its third.
QChar ayiraciBul(const QString& s)
{
    if (s.size() >= 2 && !s[1].isDigit()) return s[1];
    if (s.size() >= 3) return s[2];
    return QChar(u'.');
}

struct Parcalar {
    QString gun = QStringLiteral("  ");
    QString ay = QStringLiteral("  ");
    QString yil = QStringLiteral("    ");
};

// Cuts or pads on the right to exactly the given width: "5" becomes "5 ", not "05". The fixed
// widths keep the joined results of TarihSekizHane and TarihParcala at 8 characters.
QString alan(const QString& parca, int genislik)
{
    return parca.left(genislik).leftJustified(genislik, u' ');
}

// Fields that are not reached keep their blanks from Parcalar. "5.3.2024" gives "5 ", "3 " and
// "2024"; "05.03" gives day and month with a blank year.
Parcalar parcala(const QString& s)
{
    Parcalar p;
    const QChar ayirac = ayiraciBul(s);
    const qsizetype i = s.indexOf(ayirac);
    if (s.size() < 2 || i < 0) return p;
    p.gun = alan(s.left(i), 2);
    QString kalan = s.mid(i + 1);
    if (kalan.size() >= 2) {
        const qsizetype j = kalan.indexOf(ayirac);
        if (j < 0) {
            p.ay = alan(kalan, 2);
            // Without a second separator the rest was the month; clearing it keeps it from being
            // read again as the year below.
            kalan.clear();
        } else {
            p.ay = alan(kalan.left(j), 2);
            kalan = kalan.mid(j + 1);
        }
        if (kalan.size() >= 2) p.yil = alan(kalan, 4);
    }
    return p;
}

}  // namespace

int GunSirasi(int ay, int gun)
{
    return (aySirasi(ay) - 1) * 31 + gun;
}

QString SiradanTarih(int sira, const QString& ogretimYili)
{
    if (sira < 1 || sira > kGunSayisi) return {};
    // Subtracting 1 first keeps slot 31 in September. Slot 125 gives m = 4, day 1, month 1 and so
    // takes the second year of the text.
    const int m = (sira - 1) / 31;  // 0 = September
    const int gun = sira - m * 31;
    const int ay = m < 4 ? m + 9 : m - 3;
    const QString yil = m < 4 ? ogretimYili.left(4) : ogretimYili.right(4);
    return iki(gun) + u'.' + iki(ay) + u'.' + yil;
}

QString SiradanTarih(int sira)
{
    return SiradanTarih(sira, oturum().OgretimYili);
}

QDate SiradakiTarih(int sira, const QString& ogretimYili)
{
    // Reading the text back is what rejects empty slots: slot 31 becomes "31.09." plus the year,
    // which TarihOku refuses.
    return TarihOku(SiradanTarih(sira, ogretimYili));
}

QDate OkulYiliBaslangici(const QString& ogretimYili)
{
    if (!OgretimYiliGecerlimi(ogretimYili)) return {};
    return QDate(QStringView(ogretimYili).left(4).toInt(), 9, 1);
}

QDate OkulYiliBitisi(const QString& ogretimYili)
{
    if (!OgretimYiliGecerlimi(ogretimYili)) return {};
    return QDate(QStringView(ogretimYili).right(4).toInt(), 8, 31);
}

int OkulYiliGunSirasi(const QDate& tarih, const QString& ogretimYili)
{
    // Asked for every day of every student a leave or a roll-call marks:
    // the years are read as numbers and no date is made. A date falls in
    // the school year (1 September of the first year to 31 August of the
    // second) exactly when its year is the one the text gives its month
    // and the first year is before the second; that also keeps a text such
    // as "2010-2012" from mapping two dates to one slot.
    if (!tarih.isValid() || !OgretimYiliGecerlimi(ogretimYili)) return 0;
    const int ilk = QStringView(ogretimYili).left(4).toInt();
    const int son = QStringView(ogretimYili).right(4).toInt();
    int yil = 0, ay = 0, gun = 0;
    tarih.getDate(&yil, &ay, &gun);
    // For "2026-2027", 15 December 2026 passes with the first year and gets slot 3 * 31 + 15 =
    // 108; 15 December 2027 gives 0.
    if (ilk <= 0 || ilk >= son || yil != (ay >= 9 ? ilk : son)) return 0;
    return GunSirasi(ay, gun);
}

bool OgretimYiliGecerlimi(const QString& y)
{
    // The length is tested first so that y[4] exists. The order of the two years is not checked
    // here; OkulYiliGunSirasi does that itself.
    return y.size() == 9 && rakamlarmi(QStringView(y).left(4)) && y[4] == u'-' &&
           rakamlarmi(QStringView(y).right(4));
}

bool GercekTarihmi(int gun, int ay, int yil)
{
    if (yil < 1900 || yil > 2100 || ay < 1 || ay > 12 || gun < 1) return false;
    return QDate::isValid(yil, ay, gun);  // proleptic Gregorian: 1900 and 2100 not leap
}

bool TarihKontrol(const QString& s)
{
    // Each separator is tested on its own, so "15.12/2026" passes here, while TarihOku splits at
    // one separator and refuses it.
    if (s.size() != 10 || !ayiracmi(s[2]) || !ayiracmi(s[5])) return false;
    return GercekTarihmi(sayi(QStringView(s).mid(0, 2)), sayi(QStringView(s).mid(3, 2)),
                         sayi(QStringView(s).mid(6, 4)));
}

bool ListeTarihiUygun(const QString& kutuMetni, bool bosOlabilir)
{
    return (bosOlabilir && kutuMetni == u"__.__.____") || TarihKontrol(kutuMetni);
}

QString TarihAraligiBasligi(const QString& bas, const QString& bit, const QString& ayirici, const QString& baslik)
{
    const QString aralik = DoluParcalar({bas, bit}, ayirici);
    return aralik.isEmpty() ? baslik : aralik + u' ' + baslik;
}

QString DoluParcalar(const QStringList& parcalar, const QString& ayirici)
{
    QStringList dolu;
    for (const QString& p : parcalar)
        if (const QString v = vb::maskedValue(p); !v.isEmpty()) dolu << v;
    return dolu.join(ayirici);
}

bool TarihGecerlimi(const QString& s)
{
    if (s.size() == 8)
        return GercekTarihmi(sayi(QStringView(s).mid(0, 2)), sayi(QStringView(s).mid(2, 2)),
                             sayi(QStringView(s).mid(4, 4)));
    if (s.size() == 10)
        return GercekTarihmi(sayi(QStringView(s).mid(0, 2)), sayi(QStringView(s).mid(3, 2)),
                             sayi(QStringView(s).mid(6, 4)));
    return false;
}

QString TarihDuzenle(const QString& saklanan)
{
    if (saklanan.trimmed().isEmpty() || saklanan.size() < 4) return {};
    const QString gun = saklanan.right(2);
    // Day and month are counted from the end and the year is whatever stands before them:
    // "20261215" becomes "15.12.2026". A text of another length fails the check below.
    const QString ay = saklanan.mid(saklanan.size() - 4, 2);
    const QString yil = saklanan.left(saklanan.size() - 4);
    const QString sonuc = gun + u'.' + ay + u'.' + yil;
    return TarihGecerlimi(sonuc) ? sonuc : QString();
}

QString TarihYaziDuzelt(QString& metin)
{
    // Kept because metin may be overwritten below. For "99999999" the caller's variable ends as
    // "99.99.9999" while the returned text is still "99999999".
    const QString gelen = metin;
    if (metin.size() == 8 && !metin.contains(u'.') && !metin.contains(u'/') && !metin.contains(u'-'))
        metin = metin.left(2) + u'.' + metin.mid(2, 2) + u'.' + metin.mid(4, 4);
    return TarihKontrol(metin) ? metin : gelen;
}

QString TarihSekizHane(const QString& metin)
{
    const Parcalar p = parcala(metin);
    return p.gun + p.ay + p.yil;
}

QString TarihParcala(const QString& metin)
{
    const Parcalar p = parcala(metin);
    return p.yil + p.ay + p.gun;
}

QString TarihMetni(const QDate& tarih)
{
    return tarih.isValid() ? tarih.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QDate TarihOku(const QString& metin)
{
    const QString s = metin.trimmed();
    QChar ayirac;
    for (QChar c : s)
        if (ayiracmi(c)) {
            ayirac = c;
            break;
        }
    if (ayirac.isNull()) return {};
    const QStringList p = s.split(ayirac);
    // The length limits let "5.3.2026" through but refuse a two-digit year, and keep the numbers
    // short enough for sayi to convert without overflow.
    if (p.size() != 3 || p[0].size() > 2 || p[1].size() > 2 || p[2].size() != 4) return {};
    const int gun = sayi(p[0]), ay = sayi(p[1]), yil = sayi(p[2]);
    return GercekTarihmi(gun, ay, yil) ? QDate(yil, ay, gun) : QDate();
}

}  // namespace core
