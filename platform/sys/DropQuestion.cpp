/*
 * Finds out from a question's wording whether it drops data, and picks the preselected answer from
 * that. The text is lowered by Turkish rules and its blanks evened out before the stems and
 * phrases are searched. preselectedAnswer overrides the style only for Yes/No boxes whose default
 * button is 1; otherwise defaultAnswer decides.
 */
#include "platform/sys/DropQuestion.h"

#include "platform/sys/Prompter.h"

#include "platform/text/TurkishText.h"

namespace sys {

namespace {

// Word beginnings of deleting (silmek, silme, silinecek, silen; not "silah"),
// removing, losing and resetting.
constexpr const char16_t* kKelimeBaslari[] = {u"silm", u"sili", u"sile", u"kaldır", u"kaybol",
                                              u"kaybed", u"kaybet", u"sıfırla"};
// Phrases of overwriting (a blank may be a line break in the text).
constexpr const char16_t* kIfadeler[] = {u"üzerine yaz", u"üstüne yaz", u"geri yükle", u"geriye yükle"};

// Keeps a stem from being found inside a longer word; a digit, a quote or a blank before it still
// counts as a beginning.
bool kelimeBasi(const QString& metin, qsizetype i)
{
    return i == 0 || !metin.at(i - 1).isLetter();
}

}  // namespace

bool questionDropsData(const QString& text)
{
    QString metin = text::turkishLower(text);
    for (QChar& c : metin)
        if (c.isSpace())
            c = QLatin1Char(' ');
    // A line break followed by indentation shrinks to one blank here, which the two-word phrases
    // need to be found.
    metin = metin.simplified();
    for (const char16_t* bas : kKelimeBaslari) {
        const QString b = QString::fromUtf16(bas);
        // A hit inside a word does not end the search, as the same stem may begin a later word.
        for (qsizetype i = metin.indexOf(b); i >= 0; i = metin.indexOf(b, i + 1))
            if (kelimeBasi(metin, i))
                return true;
    }
    for (const char16_t* ifade : kIfadeler) {
        const QString f = QString::fromUtf16(ifade);
        for (qsizetype i = metin.indexOf(f); i >= 0; i = metin.indexOf(f, i + 1))
            if (kelimeBasi(metin, i))
                return true;
    }
    return false;
}

int preselectedAnswer(const QString& text, int style)
{
    const int buttons = styleButtons(style);
    const bool evetHayir = buttons == vbYesNo || buttons == vbYesNoCancel;
    if (evetHayir && styleDefaultButton(style) == 1 && questionDropsData(text))
        return vbNo;
    return defaultAnswer(style);
}

}  // namespace sys
