/*
 * Keeps the payroll settings in one section of Bordro.Ini and rounds amounts up or down to a step.
 * The two settings records share keys such as Damga, Mutemet, Tahakkuk and Ay, so a value saved
 * through one is read through the other. Defaults apply only when the file itself is missing.
 * Texts and rates are saved through metinYaz, which can store an empty value, while the rounding
 * boxes are checked together before the first one is written. Yuvarla takes a choice letter and an
 * amount as YuvarlamaOku returns them.
 */
#include "payroll/BordroAyarlari.h"

#include "core/Degerler.h"
#include "core/Oturum.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/IniOkuYaz.h"
#include "platform/sys/PathResolver.h"
#include "rooms/OdaTablosu.h"

#include <QFileInfo>

#include <cmath>

namespace payroll {

namespace {

QString oku(const QString& yol, const QString& anahtar)
{
    return ini::IniOkuYaz(QStringLiteral("GET"), yol, kBordroBolumu, anahtar);
}

void yaz(const QString& yol, const QString& anahtar, const QVariant& deger)
{
    ini::IniOkuYaz(QStringLiteral("WRITE"), yol, kBordroBolumu, anahtar, deger);
}

// A box's text as the screen shows it. The shared writer refuses empty
// values; an emptied box is still what the user left, so its key is stored
// empty and the erased value does not come back at the next opening.
void metinYaz(const QString& yol, const QString& anahtar, const QString& metin)
{
    if (metin.isEmpty()) {
        ini::IniFile f(yol);
        f.setValue(kBordroBolumu, anahtar, u"");
        (void)f.save();
    } else {
        yaz(yol, anahtar, metin);
    }
}

// A rate: the empty pattern of the masked box is stored empty, never as "_.___".
void oranYaz(const QString& yol, const QString& anahtar, const QString& kutu)
{
    // Outer spaces are dropped as well, so " 0.006 " is stored as "0.006".
    metinYaz(yol, anahtar, kutu.trimmed() == kBosOranKalibi ? QString() : kutu.trimmed());
}

// The two key names of one rounding group: the direction letter and the step.
struct YuvarlamaAnahtari {
    const char16_t* secim;
    const char16_t* miktar;
};
// The order is gross, stamp, net. The gruplar arrays below and kYuvarlamaCerceveleri are read with
// the same index, so a change of order has to be made in all of them.
const YuvarlamaAnahtari kYuvarlamaAnahtarlari[3] = {
    {u"BrutYuvarla", u"BrutMiktar"}, {u"DamgaYuvarla", u"DamgaMiktar"}, {u"NetYuvarla", u"NetMiktar"}};

}  // namespace

QString BordroIniYolu() { return sys::resolvePath(core::oturum().ProgramKlasoru + QStringLiteral("/Bordro.Ini")); }

BordroBilgileri BordroBilgiOku()
{
    const QString yol = BordroIniYolu();
    // Only a missing file brings the default rate. When the file exists, its value is returned
    // even if empty, so a rate the user erased stays erased.
    if (!QFileInfo::exists(yol))
        return {kVarsayilanDamga, {}, {}, {}};
    return {oku(yol, QStringLiteral("Damga")), oku(yol, QStringLiteral("Mutemet")), oku(yol, QStringLiteral("Tahakkuk")),
            oku(yol, QStringLiteral("Ay"))};
}

void BordroBilgiYaz(const BordroBilgileri& b)
{
    const QString yol = BordroIniYolu();
    oranYaz(yol, QStringLiteral("Damga"), b.damga);
    metinYaz(yol, QStringLiteral("Mutemet"), b.mutemet);
    metinYaz(yol, QStringLiteral("Tahakkuk"), b.tahakkuk);
    metinYaz(yol, QStringLiteral("Ay"), b.ay);
}

YeniBordroBilgileri YeniBordroBilgiOku()
{
    const QString yol = BordroIniYolu();
    if (!QFileInfo::exists(yol))
        return {kVarsayilanDamga, kVarsayilanDigerKesinti, {}, {}, {}, {}, {}, {}};
    auto k = [&yol](const char* anahtar) { return oku(yol, QString::fromLatin1(anahtar)); };
    // Filled by position: the order must follow the fields of the struct. Two swapped keys would
    // still compile, since the values are all strings.
    return {k("Damga"), k("Digerkesintiler"), k("Mutemet"), k("MutemetUnvani"),
            k("Birim"), k("BirimUnvani"),     k("Tahakkuk"), k("Ay")};
}

void YeniBordroBilgiYaz(const YeniBordroBilgileri& b)
{
    const QString yol = BordroIniYolu();
    oranYaz(yol, QStringLiteral("Damga"), b.damga);
    oranYaz(yol, QStringLiteral("Digerkesintiler"), b.digerKesintiler);
    // Points into b instead of copying the texts, which is fine because b outlives the loop.
    const std::pair<const char*, const QString*> metinler[] = {
        {"Mutemet", &b.mutemet}, {"MutemetUnvani", &b.mutemetUnvani}, {"Birim", &b.birim},
        {"BirimUnvani", &b.birimUnvani}, {"Tahakkuk", &b.tahakkuk}, {"Ay", &b.ay}};
    for (const auto& [anahtar, metin] : metinler)
        metinYaz(yol, QString::fromLatin1(anahtar), *metin);
}

// An empty box and an untouched mask both count as a rate of 0. Text that is no number is not
// reported here; OranHatasi does that.
double DamgaOrani(const QString& kutu)
{
    const QString t = kutu.trimmed();
    if (t.isEmpty() || t == kBosOranKalibi)
        return 0;
    return core::N_TVAL(t);
}

// An empty result means the box is acceptable. The flag starts true because a blank box or an
// untouched mask skips the parse and is allowed.
QString OranHatasi(const QString& kutu, const QString& kutuAdi)
{
    const QString t = kutu.trimmed();
    bool gecerli = true;
    if (!t.isEmpty() && t != kBosOranKalibi)
        rooms::OndalikOku(t, &gecerli);
    if (gecerli)
        return QString();
    return QStringLiteral("\"%1\" kutusundaki oran bir sayı değil. Oranı 0.006 biçiminde yazınız ya da kutuyu boşaltınız.")
        .arg(kutuAdi.trimmed());
}

// Turns a stored rate into text for the mask "_.___", which has one digit before the point.
// 0.00759 becomes "0.008" and 0.5 becomes "0.500", while blank text, text that is no number and
// rates of 10 or more give an empty string.
QString MaskeliOran(const QString& kayitli)
{
    bool gecerli = false;
    const double oran = rooms::OndalikOku(kayitli, &gecerli);
    if (!gecerli || kayitli.trimmed().isEmpty() || oran >= 10)
        return QString();
    return QString::number(oran, 'f', 3);
}

YuvarlamaBilgileri YuvarlamaOku()
{
    YuvarlamaBilgileri y;
    const QString yol = BordroIniYolu();
    // Without the file the struct goes back as it was constructed.
    if (!QFileInfo::exists(yol))
        return y;
    Yuvarlama* gruplar[3] = {&y.brut, &y.damga, &y.net};
    for (int i = 0; i < 3; ++i) {
        gruplar[i]->secim = oku(yol, QString::fromUtf16(kYuvarlamaAnahtarlari[i].secim));
        gruplar[i]->miktar = core::N_TVAL(oku(yol, QString::fromUtf16(kYuvarlamaAnahtarlari[i].miktar)));
    }
    return y;
}

YuvarlamaKutulari YuvarlamaKutulariniOku()
{
    YuvarlamaKutulari k;
    const QString yol = BordroIniYolu();
    if (!QFileInfo::exists(yol))
        return k;
    YuvarlamaKutusu* gruplar[3] = {&k.brut, &k.damga, &k.net};
    for (int i = 0; i < 3; ++i) {
        const QString secim = oku(yol, QString::fromUtf16(kYuvarlamaAnahtarlari[i].secim));
        // Any stored letter other than Y or A, such as the "-" written for no rounding, leaves
        // both choices off. The amount stays text here, so the box shows what is stored, whereas
        // YuvarlamaOku turns it into a number.
        gruplar[i]->yukari = secim == u"Y";
        gruplar[i]->asagi = secim == u"A";
        gruplar[i]->miktar = oku(yol, QString::fromUtf16(kYuvarlamaAnahtarlari[i].miktar));
    }
    return k;
}

// Stops at the first group whose amount is no number. Its index, 0 to 2, goes to kutu so the
// caller can find the box; kutu may be null and is left untouched when all amounts are valid.
QString YuvarlamaHatasi(const YuvarlamaKutulari& k, int* kutu)
{
    const YuvarlamaKutusu* gruplar[3] = {&k.brut, &k.damga, &k.net};
    for (int i = 0; i < 3; ++i) {
        bool gecerli = false;
        rooms::OndalikOku(gruplar[i]->miktar.trimmed(), &gecerli);
        if (gecerli) continue;
        if (kutu) *kutu = i;
        return QStringLiteral("\"%1\" çerçevesindeki yuvarlama miktarı bir sayı değil. Miktarı 5 ya da 2.5 "
                              "biçiminde yazınız ya da kutuyu boşaltınız.")
            .arg(kYuvarlamaCerceveleri[i]);
    }
    return {};
}

QString YuvarlamaKutulariniYaz(const YuvarlamaKutulari& k)
{
    // All three groups are checked before the first write, so a bad net amount cannot leave new
    // gross and stamp values beside an old net one.
    if (QString hata = YuvarlamaHatasi(k); !hata.isEmpty())
        return hata;
    const QString yol = BordroIniYolu();
    const YuvarlamaKutusu* gruplar[3] = {&k.brut, &k.damga, &k.net};
    for (int i = 0; i < 3; ++i) {
        const YuvarlamaKutusu& g = *gruplar[i];
        // Up wins if both choices are set. Neither is stored as "-" because the shared writer
        // refuses empty values, and a skipped write would keep the former letter.
        yaz(yol, QString::fromUtf16(kYuvarlamaAnahtarlari[i].secim),
            g.yukari ? QStringLiteral("Y") : g.asagi ? QStringLiteral("A") : QStringLiteral("-"));
        yaz(yol, QString::fromUtf16(kYuvarlamaAnahtarlari[i].miktar), rooms::OndalikOku(g.miktar.trimmed()));
    }
    return {};
}

// Takes sayi down (A) or up (Y) to a multiple of miktar. For 1003 and a step of 5 the remainder is
// 3: A gives 1003 - 3 = 1000, Y gives 1000 + 5 = 1005.
double Yuvarla(const QString& secim, double sayi, double miktar)
{
    if ((secim != u"A" && secim != u"Y") || miktar == 0)
        return sayi;
    // Whole numbers with halves to the even neighbour (the default rounding
    // mode), the remainder with the number's sign.
    const auto bolunen = static_cast<qint64>(std::nearbyint(sayi));
    const auto bolen = static_cast<qint64>(std::nearbyint(miktar));
    // A step such as 0.4 rounds to 0, and a remainder by zero is undefined, so the number is
    // returned unchanged.
    if (bolen == 0)
        return sayi;
    const qint64 kalan = bolunen % bolen;
    // An exact multiple stays as it is, also for Y, which would otherwise add a whole step.
    // Negative numbers stay too: -7 % 5 is -2.
    if (kalan <= 0)
        return sayi;
    return secim == u"A" ? sayi - double(kalan) : sayi - double(kalan) + miktar;
}

}  // namespace payroll
