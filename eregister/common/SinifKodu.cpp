/*
 * Derives class codes and level codes from the e-register's class texts through one prefix table.
 * SinifKodu splits the text at "/", has onekBul find the prefix of the level and adds the
 * section's first letter. SinifSeviyesi reuses that code in pre-school mode and works from the
 * level's number otherwise.
 */
#include "eregister/common/SinifKodu.h"

#include "core/Degerler.h"

#include <cmath>

namespace eregister {

namespace {

struct Onek {
    const char16_t* anahtar;
    const char16_t* onek;
    bool kisada;   // also in the short table
};

// In the order they are tried.
const Onek kOnekler[] = {
    {u"ANASINIFI", u"AS-", true},
    {u"ANAOKULU 3 YAŞ", u"A3-", false},
    {u"ANAOKULU 4 YAŞ", u"A4-", false},
    {u"ANAOKULU 5 YAŞ", u"A5-", false},
    {u"1. SINIF", u"1-", true},
    {u"2. SINIF", u"2-", true},
    {u"3. SINIF", u"3-", true},
    {u"4. SINIF", u"4-", true},
    {u"5. SINIF", u"5-", true},
    {u"6. SINIF", u"6-", true},
    {u"7. SINIF", u"7-", true},
    {u"8. SINIF", u"8-", true},
    {u"1. SINIF-İMAM HATİP", u"I1-", false},
    {u"2. SINIF-İMAM HATİP", u"I2-", false},
    {u"3. SINIF-İMAM HATİP", u"I3-", false},
    {u"4. SINIF-İMAM HATİP", u"I4-", false},
    {u"5. SINIF-İMAM HATİP", u"I5-", false},
    {u"6. SINIF-İMAM HATİP", u"I6-", false},
    {u"7. SINIF-İMAM HATİP", u"I7-", false},
    {u"8. SINIF-İMAM HATİP", u"I8-", false},
};

// Returns a pointer into the constant table, or nullptr when no row of the chosen table matches.
// Rows are compared whole, so "1. SINIF" does not catch "1. SINIF-İMAM HATİP".
const char16_t* onekBul(const QString& seviye, SinifTablosu tablo)
{
    const QString anahtar = core::TurkceBuyukHarf(seviye);
    for (const Onek& o : kOnekler) {
        if (tablo == SinifTablosu::Kisa && !o.kisada) continue;
        if (anahtar == QStringView(o.anahtar)) return o.onek;
    }
    return nullptr;
}

}  // namespace

QString IsaretOncesi(const QString& metin, const QString& isaret)
{
    const qsizetype i = metin.indexOf(isaret);
    return i < 0 ? metin : metin.left(i);
}

QString SinifKodu(const QString& metin, SinifTablosu tablo)
{
    const qsizetype bolu = metin.indexOf(u'/');
    if (bolu < 0) return {};
    QString seviye = core::Kirp(metin.left(bolu));
    const QString sube = core::Kirp(metin.mid(bolu + 1));
    const char16_t* onek = onekBul(seviye, tablo);
    // The second try depends on the table: "5. Sınıf-İmam Hatip / A" is found whole in the full
    // table and gives "I5-A", while the short table skips that row, retries with "5. Sınıf" and
    // gives "5-A".
    if (!onek && seviye.contains(u'-')) onek = onekBul(core::Kirp(IsaretOncesi(seviye, QStringLiteral("-"))), tablo);
    QString kod = onek ? QString::fromUtf16(onek) : QString();
    if (!sube.isEmpty()) kod += sube.at(0);
    return kod;
}

QString SinifSeviyesi(const QString& seviye, bool anaokulu)
{
    // In this mode the text must still contain its "/", because SinifKodu returns "" without one:
    // "Anaokulu 4 Yaş / B" becomes "A4-B" and then "A4".
    if (anaokulu) return IsaretOncesi(SinifKodu(seviye), QStringLiteral("-"));
    const QString p = IsaretOncesi(seviye, QStringLiteral("."));
    const double v = core::Val(p);
    QString sonuc = v > 8 ? QStringLiteral("L") + QString::number(qint64(std::floor(v)) - 1) : QStringLiteral("I") + p;
    // "Anasınıfı" has no "." and no number, so it arrives here whole behind the "I" and is swapped
    // for "AS".
    return sonuc.replace(QStringLiteral("IAnasınıfı"), QStringLiteral("AS"));
}

}  // namespace eregister
