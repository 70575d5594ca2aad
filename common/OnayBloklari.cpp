/*
 * Loads, limits, packs and stores the signature blocks printed under reports, for a five-block and
 * a six-block dialog. Both follow the same path: stored flags go into the session, hazirla reads
 * them back from there with the texts, SecimKurali trims them to wonaysayisi, and kaydet packs the
 * selected texts into the session before any file is written. Because hazirla takes its flags from
 * the session, OturumaKopyala has to run before it whenever a stored choice is loaded. The two
 * dialogs share those session fields, so the one loaded last decides what prints.
 */
#include "common/OnayBloklari.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/IniOkuYaz.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/Prompter.h"

namespace common {

namespace {

void DosyaYazilamadi(const QString& yol)
{
    sys::prompter().message({QStringLiteral("Onay bilgileri kaydedilemedi:\r\n") + yol, QStringLiteral("Uyarı"),
                             sys::vbExclamation, nullptr});
}

void OturumaKopyala(const OnayBayraklari& secili, int blokSayisi)
{
    auto& o = core::oturum();
    // Flags above blokSayisi are cleared, so block 6 left over from the six-block dialog does not
    // survive a five-block one.
    for (int b = 1; b <= 6; ++b)
        o.OnaySecili[b] = b <= blokSayisi && secili[b];
}

// Why the settings file cannot hold a box's text as typed ("" when it can).
QString OnayKutusuHatasi(int kutu, const QString& metin)
{
    return ini::IniDegeriHatasi(
        metin, QStringLiteral("Onay - %1, %2. satır").arg(kutu / 3 + 1).arg(kutu % 3 + 1), ini::kReadLimit - 1);
}

}  // namespace

QString OnaySatiri(const QString& metin)
{
    const QString t = metin.trimmed();
    return t.size() >= kOnaySatirUzunlugu ? t.left(kOnaySatirUzunlugu)
                                          : t + QString(kOnaySatirUzunlugu - t.size(), u' ');
}

int SecimKurali(OnayBayraklari& secili, int n, int b)
{
    int sayi = 0;
    for (int i = 1; i <= 6; ++i)
        sayi += secili[i] ? 1 : 0;
    if (sayi <= n)
        return 0;
    // Block b is spared, so a click that goes over the limit keeps the new block. With n = 2 and
    // blocks 1, 3 and 5 selected, b = 5 drops block 1 and returns 1.
    for (int i = 1; i <= 6; ++i)
        if (i != b && secili[i]) {
            secili[i] = false;
            return i;
        }
    return 0;
}

void SecimKuraliniUygula(OnayBayraklari& secili, int n, int blokSayisi)
{
    // With n = 2 and blocks 1 to 4 selected, b = 1 drops 2, b = 2 is then skipped, b = 3 drops 1,
    // and b = 4 finds two left; 3 and 4 remain.
    for (int b = 1; b <= blokSayisi; ++b)
        if (secili[b])
            SecimKurali(secili, n, b);
}

void OnaylariPaketle(const OnayBayraklari& secili, const QString* kutular, int blokSayisi)
{
    auto& slotlar = core::oturum().OnayBloklari;
    // Blanking comes first, since the slots behind the last packed block would otherwise keep the
    // lines of an earlier document.
    const QString bos = OnaySatiri(QString());
    for (int k = 1; k <= blokSayisi; ++k)
        for (int l = 0; l < 3; ++l)
            slotlar[k][l] = bos;
    int k = 0;
    for (int b = 1; b <= blokSayisi; ++b) {
        if (!secili[b])
            continue;
        // k counts the filled slots, b the blocks: with 2 and 4 selected, slot 1 takes boxes 3 to
        // 5 and slot 2 takes boxes 9 to 11.
        ++k;
        for (int l = 0; l < 3; ++l)
            slotlar[k][l] = OnaySatiri(kutular[3 * (b - 1) + l]);
    }
}

YoneticiAdlari YoneticileriOku(const QString& ogretimYili)
{
    YoneticiAdlari a;
    try {
        db::Database sabit = core::SabitVeritabaniAc();
        db::Recordset rs = sabit.query(
            QStringLiteral("SELECT Sb_OkulMuduru, Sb_MudurYardimcisi FROM SabitBilgiler WHERE Sb_Yil=?"),
            {ogretimYili.trimmed()});
        if (!rs.eof()) {
            a.varmi = true;
            a.mudur = rs.fields(0).asString().trimmed();
            a.mudurYardimcisi = rs.fields(1).asString().trimmed();
        }
    } catch (const std::exception&) {
        // An unreadable settings file leaves the defaults unfilled, as a
        // failing preparation always did; the dialog still opens.
    }
    return a;
}

// ---------------------------------------------------------------------------
// Five blocks

bool BesOnay::saklanir() const
{
    return core::YazmaHakkiVar(dugum);
}

QString BesOnay::iniYolu()
{
    return sys::resolvePath(core::oturum().ProgramKlasoru + QStringLiteral("/KONAKLIK.INI"));
}

void BesOnay::hazirla()
{
    ini::IniFile dosya(iniYolu());
    const QString bolum = QStringLiteral("ONAY_METIN");
    bool degisti = false;
    for (int i = 0; i < 15; ++i) {
        const QString anahtar = QString::number(i) + QStringLiteral("_ONAY");
        QString metin = dosya.value(bolum, anahtar);
        // Every "#" goes, not just the leading one. A stored text that differs from "#" plus the
        // result is rewritten in that form; an empty one is left as it is.
        metin.remove(u'#');
        kutular[i] = metin;
        if (!metin.isEmpty() && dosya.value(bolum, anahtar) != u'#' + metin) {
            dosya.setValue(bolum, anahtar, u'#' + metin);
            degisti = true;
        }
    }
    // Defaults come from the settings row of the year (by year: the key).
    const YoneticiAdlari y = YoneticileriOku(core::oturum().OgretimYili);
    if (y.varmi) {
        // Boxes 1 and 2 are the second and third lines of block 1, boxes 4 and 5 those of block 2.
        // Each is filled on its own when blank, unlike in the six-block dialog.
        const std::pair<int, QString> varsayilan[] = {{1, y.mudur},
                                                     {2, QStringLiteral("MÜDÜR")},
                                                     {4, y.mudurYardimcisi},
                                                     {5, QStringLiteral("MÜDÜR YARDIMCISI")}};
        for (const auto& [kutu, metin] : varsayilan)
            if (kutular[kutu].trimmed().isEmpty()) {
                kutular[kutu] = metin;
                dosya.setValue(bolum, QString::number(kutu) + QStringLiteral("_ONAY"), u'#' + metin);
                degisti = true;
            }
    }
    // Without the write right the defaults still stand in kutular for this run; just the file
    // stays unchanged.
    if (degisti && saklanir() && !dosya.save())
        DosyaYazilamadi(dosya.path());
    const auto& o = core::oturum();
    for (int b = 1; b <= 5; ++b)
        secili[b] = o.OnaySecili[b];
    // SecimKurali counts all six flags, so a set sixth flag would use up one of the n places here.
    secili[6] = false;
    SecimKuraliniUygula(secili, wonaysayisi, 5);
    OturumaKopyala(secili, 5);
    ortala = o.OnayOrtala;
    hazir = true;
}

QString BesOnay::kutuDegisti(int kutu, const QString& metin)
{
    if (kutu < 0 || kutu >= 15)
        return {};
    const QString hata = OnayKutusuHatasi(kutu, metin);
    if (!hata.isEmpty())
        return hata;
    // Taken before the write, so the text prints even if storing it fails.
    kutular[kutu] = metin;
    if (saklanir() && !ini::writeValue(iniYolu(), u"ONAY_METIN", QString::number(kutu) + QStringLiteral("_ONAY"), u'#' + metin))
        DosyaYazilamadi(iniYolu());
    return {};
}

void BesOnay::tikla(int blok)
{
    if (blok < 1 || blok > 5)
        return;
    secili[blok] = !secili[blok];
    SecimKurali(secili, wonaysayisi, blok);
    OturumaKopyala(secili, 5);
}

void BesOnay::Sabit_Onaylari_Oku()
{
    const ini::IniFile dosya(iniYolu());
    OnayBayraklari s{};
    int c = 0;
    for (int b = 1; b <= 5; ++b) {
        // A block without a stored key starts selected when its number is within n, and c does not
        // count it. With n = 2, no key for block 1 and "1" for 2 and 3, three flags are set here;
        // the selection rule below then drops block 2.
        s[b] = b <= wonaysayisi;
        const QString deger =
            dosya.value(u"ONAY", QString::number(b) + QStringLiteral("_ONAY") + OnayAnahtarEki()).trimmed();
        if (deger.isEmpty())
            continue;
        if (deger == u"1" && c < wonaysayisi) {
            s[b] = true;
            ++c;
        } else {
            s[b] = false;
        }
    }
    OturumaKopyala(s, 5);
    // When the dialog is already prepared its texts are kept and hazirla is skipped, which is why
    // the flags are taken from s afterwards.
    if (!hazir)
        hazirla();
    secili = s;
    SecimKuraliniUygula(secili, wonaysayisi, 5);
    OturumaKopyala(secili, 5);
    // Set after hazirla, which would overwrite it from the session, and before kapat, whose kaydet
    // writes it there.
    ortala = true;
    kapat();
}

bool BesOnay::kaydet()
{
    // Packing precedes the right check: a user who may not store still gets the choice printed,
    // and the answer is then true.
    OnaylariPaketle(secili, kutular.data(), 5);
    core::oturum().OnayOrtala = ortala;
    if (!saklanir())
        return true;
    ini::IniFile dosya(iniYolu());
    // The key carries n, so "3_ONAY_2" is block 3 for documents with two signatures and each n
    // keeps its own selection.
    for (int b = 1; b <= 5; ++b)
        dosya.setValue(u"ONAY", QString::number(b) + QStringLiteral("_ONAY") + OnayAnahtarEki(),
                       secili[b] ? u"1" : u"0");
    if (!dosya.save()) {
        DosyaYazilamadi(dosya.path());
        return false;
    }
    return true;
}

bool BesOnay::kapat()
{
    const bool tamam = kaydet();
    // Cleared even when saving failed, so the next Sabit_Onaylari_Oku reads the texts from the
    // file again.
    hazir = false;
    return tamam;
}

// ---------------------------------------------------------------------------
// Six blocks per list

bool AltiOnay::saklanir() const
{
    return core::YazmaHakkiVar(dugum);
}

QString AltiOnay::iniYolu()
{
    return sys::resolvePath(core::oturum().ProgramKlasoru + QStringLiteral("/KONAKLIKONAY.INI"));
}

void AltiOnay::hazirla()
{
    const ini::IniFile dosya(iniYolu());
    for (int j = 1; j <= 6; ++j)
        for (int k = 1; k <= 3; ++k)
            kutular[3 * (j - 1) + (k - 1)] =
                dosya.value(bolum(), QString::number(j) + QString::number(k) + QStringLiteral("_ONAY")).trimmed();
    const auto& o = core::oturum();
    for (int b = 1; b <= 6; ++b)
        secili[b] = o.OnaySecili[b];
    SecimKuraliniUygula(secili, wonaysayisi, 6);
    OturumaKopyala(secili, 6);
    const YoneticiAdlari y = YoneticileriOku(o.OgretimYili);
    auto bosmu = [this](int ilk) {
        return kutular[ilk].isEmpty() && kutular[ilk + 1].isEmpty() && kutular[ilk + 2].isEmpty();
    };
    // One filled line is enough to keep the block as stored. The defaults are set in memory here
    // and reach the file through kaydet.
    if (bosmu(0)) {
        kutular[0] = QStringLiteral("OKUL MÜDÜRÜ");
        kutular[1] = y.mudur;
    }
    if (bosmu(3)) {
        kutular[3] = QStringLiteral("MÜDÜR YARDIMCISI");
        kutular[4] = y.mudurYardimcisi;
    }
}

QString AltiOnay::kutuDegisti(int kutu, const QString& metin)
{
    if (kutu < 0 || kutu >= 18)
        return {};
    // Nothing is written at this point, unlike in the five-block dialog; a refused text leaves the
    // old one in the box.
    const QString hata = OnayKutusuHatasi(kutu, metin);
    if (hata.isEmpty())
        kutular[kutu] = metin;
    return hata;
}

void AltiOnay::tikla(int blok)
{
    if (blok < 1 || blok > 6)
        return;
    secili[blok] = !secili[blok];
    SecimKurali(secili, wonaysayisi, blok);
    OturumaKopyala(secili, 6);
}

void AltiOnay::Sabit_Onaylari_Oku()
{
    OnayBayraklari s{};
    {
        const ini::IniFile dosya(iniYolu());
        int c = 0;
        // Block 6 follows its stored flag like the others.
        for (int b = 1; b <= 6; ++b) {
            s[b] = b <= wonaysayisi;
            const QString deger = dosya.value(bolum(), QString::number(b) + QStringLiteral("_ONAY")).trimmed();
            if (deger.isEmpty())
                continue;
            if (deger == u"1" && c < wonaysayisi) {
                s[b] = true;
                ++c;
            } else {
                s[b] = false;
            }
        }
    }
    // Must come before hazirla, which replaces secili with the session's flags; s reaches the
    // dialog by no other way.
    OturumaKopyala(s, 6);
    hazirla();
    SecimKuraliniUygula(secili, wonaysayisi, 6);
    OturumaKopyala(secili, 6);
    kaydet();
}

bool AltiOnay::kaydet()
{
    OnaylariPaketle(secili, kutular.data(), 6);
    if (!saklanir())
        return true;
    ini::IniFile dosya(iniYolu());
    for (int b = 1; b <= 6; ++b) {
        // Flag and lines share the section: "2_ONAY" is the flag of block 2, "21_ONAY" to
        // "23_ONAY" its lines.
        dosya.setValue(bolum(), QString::number(b) + QStringLiteral("_ONAY"), secili[b] ? u"1" : u"0");
        for (int l = 1; l <= 3; ++l)
            dosya.setValue(bolum(), QString::number(b) + QString::number(l) + QStringLiteral("_ONAY"),
                           kutular[3 * (b - 1) + (l - 1)]);
    }
    if (!dosya.save()) {
        DosyaYazilamadi(dosya.path());
        return false;
    }
    return true;
}

BesOnay& besOnay()
{
    static BesOnay onay;
    return onay;
}

AltiOnay& altiOnay()
{
    static AltiOnay onay;
    return onay;
}

}  // namespace common
