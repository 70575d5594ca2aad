#include "core/AdresMetni.h"

#include <algorithm>

namespace core {

namespace {

// Two characters that a blank between them would cut one word apart: two
// letters (but a small one before a capital, where a word starts), or two
// digits. A line typed to its last character meets the next at a word's
// end; a text stored whole and cut there runs on inside its word.
bool KelimeIcinde(QChar once, QChar sonra)
{
    if (once.isDigit() && sonra.isDigit()) return true;
    return once.isLetter() && sonra.isLetter() && !(once.isLower() && sonra.isUpper());
}

bool FormunMetni(const QString& s)
{
    const qsizetype n = s.size();
    // Trimmed on its way (a field read so), the form's text still shows
    // the padding of a line it did not fill.
    for (qsizetype son = kAdresKutusu; son <= n; son += kAdresKutusu)
        if (s.at(son - 1).isSpace() && s.at(son - 2).isSpace()) return true;
    if (n != 2 * kAdresKutusu && n != 3 * kAdresKutusu) return false;
    // Every line full: the form's when its lines meet at words; a text
    // stored whole that fills its column runs on inside a word there.
    for (qsizetype son = kAdresKutusu; son < n; son += kAdresKutusu)
        if (KelimeIcinde(s.at(son - 1), s.at(son))) return false;
    return true;
}

// The form's lines of `s`, kAdresKutusu characters each, as stored.
QStringList FormunSatirlari(const QString& s)
{
    QStringList satirlar;
    for (qsizetype i = 0; i < s.size(); i += kAdresKutusu) satirlar << s.mid(i, kAdresKutusu);
    return satirlar;
}

// The words of `metin` laid into `kutuSayisi` lines of kAdresKutusu at most,
// each line as full as its words allow; empty when they do not fit.
QStringList KelimelerleSatirlar(const QString& metin, int kutuSayisi)
{
    QStringList satirlar{QString()};
    for (const QString& kelime : metin.split(u' ', Qt::SkipEmptyParts)) {
        QString& satir = satirlar.last();
        if (satir.isEmpty() ? kelime.size() <= kAdresKutusu : satir.size() + 1 + kelime.size() <= kAdresKutusu) {
            satir += satir.isEmpty() ? kelime : u' ' + kelime;
            continue;
        }
        if (satirlar.size() == kutuSayisi || kelime.size() > kAdresKutusu) return {};
        satirlar << kelime;
    }
    return satirlar;
}

}  // namespace

QStringList AdresParcalari(const QString& saklanan)
{
    QStringList parcalar;
    if (!FormunMetni(saklanan)) {
        const QString butun = saklanan.trimmed();
        if (!butun.isEmpty()) parcalar << butun;
        return parcalar;
    }
    for (const QString& s : FormunSatirlari(saklanan)) {
        const QString satir = s.trimmed();
        if (!satir.isEmpty()) parcalar << satir;
    }
    return parcalar;
}

QString AdresPaketle(const QStringList& satirlar)
{
    QString s;
    s.reserve(satirlar.size() * kAdresKutusu);
    for (const QString& satir : satirlar) s += satir.leftJustified(kAdresKutusu, u' ', true);
    return s;
}

QString AdresKutulari(const QString& metin, int kutuSayisi)
{
    if (metin.trimmed().isEmpty()) return {};
    QStringList satirlar;
    if (FormunMetni(metin)) {
        satirlar = FormunSatirlari(metin);
        // Lines past the column's are kept only when empty.
        while (satirlar.size() > kutuSayisi && satirlar.last().trimmed().isEmpty()) satirlar.removeLast();
        if (satirlar.size() > kutuSayisi) satirlar.clear();
    }
    const QString tekBosluklu = AdresMetni(metin).simplified();
    if (satirlar.isEmpty()) satirlar = KelimelerleSatirlar(tekBosluklu, kutuSayisi);
    if (satirlar.isEmpty()) return tekBosluklu;
    while (satirlar.size() < kutuSayisi) satirlar << QString();
    return AdresPaketle(satirlar);
}

QStringList AdresSatirlari(const QString& saklanan, int kutuSayisi)
{
    QStringList satirlar;
    if (!FormunMetni(saklanan)) satirlar = KelimelerleSatirlar(saklanan.simplified(), kutuSayisi);
    if (satirlar.isEmpty() || saklanan.trimmed().isEmpty()) {
        satirlar.clear();
        for (int i = 0; i < kutuSayisi; ++i) satirlar << saklanan.mid(i * kAdresKutusu, kAdresKutusu);
    }
    while (satirlar.size() < kutuSayisi) satirlar << QString();
    return satirlar;
}

const QStringList& AdresKolonlari()
{
    static const QStringList kolonlar = {
        QStringLiteral("Ogr_Adres"),          QStringLiteral("Ogr_Veli_Is_Adresi"), QStringLiteral("Ogr_Veli_Ev_Adresi"),
        QStringLiteral("Ogr_Baba_Is_Adresi"), QStringLiteral("Ogr_Baba_Ev_Adresi"), QStringLiteral("Ogr_Anne_Is_Adresi"),
        QStringLiteral("Ogr_Anne_Ev_Adresi"), QStringLiteral("A_Ogr_Evci_Adres_1"), QStringLiteral("A_Ogr_Evci_Adres_2"),
        QStringLiteral("A_Ogr_Evci_Adres_3"), QStringLiteral("G_Ev_Adres_1"),
    };
    return kolonlar;
}

bool AdresKolonuMu(const QString& kolon)
{
    // Asked for every cell of a list: no text is made, and a name of
    // another length is passed over at once.
    QStringView ad(kolon);
    ad = ad.mid(ad.lastIndexOf(u'.') + 1).trimmed();
    const auto ayni = [ad](const QString& k) {
        if (k.size() != ad.size()) return false;
        for (qsizetype i = 0; i < ad.size(); ++i) {
            const char16_t a = ad[i].unicode(), b = k[i].unicode();
            if (a != b && (a > 127 || b > 127 || (a | 0x20) != (b | 0x20) || !QChar::isLetter(a))) return false;
        }
        return true;
    };
    return std::any_of(AdresKolonlari().cbegin(), AdresKolonlari().cend(), ayni);
}

QString AdresMetni(const QStringList& parcalar)
{
    QStringList dolu;
    for (const QString& p : parcalar) {
        const QString s = p.trimmed();
        if (!s.isEmpty()) dolu << s;
    }
    return dolu.join(u' ');
}

QString AdresMetni(const QString& saklanan) { return AdresMetni(AdresParcalari(saklanan)); }

QString PostaKodu(const QString& kod)
{
    const QString k = kod.trimmed();
    return k.isEmpty() ? QString() : QStringLiteral("P.K:") + k;
}

}  // namespace core
