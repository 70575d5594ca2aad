/*
 * Works on texts passed in by the caller: reading a number, splitting, replacing, changing case
 * and adding a suffix. The functions do not call each other and share no state, so they can be
 * used in any order. Input that does not fit gives a plain result instead of an error: the text as
 * it came, or 0 with a flag. NoktaVirgule is the one that also writes to its argument.
 */
#include "core/MetinIslemleri.h"

#include "platform/db/Value.h"


namespace core {

QString Metin(const db::Value& deger)
{
    return deger.asString().trimmed();
}

qint64 SayiOku(const QString& metin, bool* gecerli)
{
    const QString t = metin.trimmed();
    bool ok = true;
    qint64 n = 0;
    if (!t.isEmpty()) {
        // isDigit also accepts the digits of other scripts, hence the bound of 127. A sign fails
        // here too, so the result is never negative.
        for (QChar c : t)
            if (!c.isDigit() || c.unicode() > 127) ok = false;
        // Digits beyond the qint64 range clear ok as well: 9223372036854775808 reads 0 with
        // `gecerli` false.
        if (ok) n = t.toLongLong(&ok);
    }
    if (gecerli) *gecerli = ok;
    return ok ? n : 0;
}


QStringList MetinBol(const QString& metin, const QString& ayirac)
{
    if (ayirac.isEmpty() || !metin.contains(ayirac)) return {metin};
    return metin.split(ayirac, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QString MetinDegistir(const QString& metin, const QString& aranan, const QString& yeni)
{
    if (aranan.isEmpty()) return metin;
    QString s = metin;
    qsizetype i = 0;
    while ((i = s.indexOf(aranan, i, Qt::CaseSensitive)) >= 0) {
        s.replace(i, aranan.size(), yeni);
        // Going on behind the inserted text is what ends the loop when `yeni` contains `aranan`:
        // "a" to "aa" turns "aba" into "aaba", then "aabaa", and stops.
        i += yeni.size();
    }
    return s;
}

QString NoktaVirgule(QString& sayiMetni)
{
    const qsizetype i = sayiMetni.indexOf(u'.');
    if (i >= 0) sayiMetni[i] = u',';
    return sayiMetni;
}

QString BasHarfleriBuyuk(const QString& metin)
{
    QString s = metin;
    bool basta = true;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isLetterOrNumber()) {
            // QChar knows no locale, so "istanbul" becomes "Istanbul" with a dotless I. An
            // apostrophe starts a new word: "ali'nin" gives "Ali'Nin".
            s[i] = basta ? s[i].toUpper() : s[i].toLower();
            basta = false;
        } else {
            basta = true;
        }
    }
    return s;
}

QString IyelikEkli_Isim(const QString& isim, bool buyuk)
{
    static const QString sesliler = QStringLiteral("aeiıüuöoAEİIÜUÖO");
    qsizetype i = isim.size() - 1;
    while (i >= 0 && !sesliler.contains(isim[i])) --i;
    if (i < 0) return isim;
    const QChar sesli = isim[i];
    QString ek;
    if (QStringLiteral("aıAI").contains(sesli))
        ek = buyuk ? QStringLiteral("IN") : QStringLiteral("ın");
    else if (QStringLiteral("eiEİ").contains(sesli))
        ek = buyuk ? QStringLiteral("İN") : QStringLiteral("in");
    else if (QStringLiteral("üöÜÖ").contains(sesli))
        ek = buyuk ? QStringLiteral("ÜN") : QStringLiteral("ün");
    else
        ek = buyuk ? QStringLiteral("UN") : QStringLiteral("un");
    // After a final vowel the buffer consonant n comes before the suffix.
    const bool sesliyleBiter = i == isim.size() - 1;
    return isim + u'\'' + (sesliyleBiter ? (buyuk ? QStringLiteral("N") : QStringLiteral("n")) : QString()) + ek;
}

}  // namespace core
