/*
 * Turns loosely typed values into text, numbers and dates, with Null giving an empty or zero
 * result. Most readers pass through one conversion: degerMetni makes the text, NZ trims it, and
 * the number and date readers parse that trimmed text unless the value already has a fitting type.
 * The number test and the number reader share one parser, so a text that SayiMi accepts is the
 * same text N_TVAL can read. The key and character filters rest on the Turkish case functions.
 * Nothing is kept between calls.
 */
#include "core/Degerler.h"

#include "core/Tarih.h"
#include "platform/text/TurkishText.h"
#include "platform/text/Vb.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

namespace core {

namespace {

// Fixes the text per type so that comparison and parsing see one form. Fifteen significant digits
// hide binary noise: 0.1 + 0.2 gives "0.3", not "0.30000000000000004". A date-time at exactly
// midnight is shown as a bare date.
QString degerMetni(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QString: return v.toString();
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDate: return TarihMetni(v.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (dt.time() == QTime(0, 0)) return TarihMetni(dt.date());
        return TarihMetni(dt.date()) + u' ' + dt.time().toString(QStringLiteral("HH:mm:ss"));
    }
    case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
    default: return v.toString();
    }
}

bool sayiTuru(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

// Parses the number grammar of the program; false when the text is not one.
bool sayiOku(const QString& metin, double* sonuc)
{
    const QString s = metin.trimmed();
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
    qsizetype rakam = 0;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) { ++i; ++rakam; }
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) { ++i; ++rakam; }
    }
    // At least one digit is needed on either side of the point: ".5" passes, "." and "+" do not.
    if (rakam == 0) return false;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
        qsizetype us = 0;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) { ++i; ++us; }
        if (us == 0) return false;
    }
    // Anything left over rejects the whole text: "1,5" stops at the comma with i = 1 and n = 3.
    if (i != n) return false;
    bool ok = false;
    const double d = s.toDouble(&ok);
    // A text can fit the grammar and still be too large for a double, such as "1e999".
    if (!ok || !std::isfinite(d)) return false;
    if (sonuc) *sonuc = d;
    return true;
}

// Halves go away from zero; the sign is taken off first so that floor treats both sides alike.
// -1.23456 becomes 12345.6 + 0.5, floored to 12346, and returns -1.2346.
double yuvarla4(double d)
{
    const double k = d * 10000.0;
    return (k < 0 ? -std::floor(-k + 0.5) : std::floor(k + 0.5)) / 10000.0;
}

}  // namespace

QString Kirp(const QString& metin)
{
    return vb::trim(metin);
}

QString NZ(const QVariant& deger)
{
    if (deger.isNull() || !deger.isValid()) return {};
    return Kirp(degerMetni(deger));
}

QVariant NZHam(const QVariant& deger)
{
    if (deger.isNull() || !deger.isValid()) return QString();
    return deger;
}

bool SayiMi(const QVariant& deger)
{
    if (deger.isNull() || !deger.isValid()) return false;
    if (sayiTuru(deger)) return true;
    if (deger.typeId() == QMetaType::Bool) return true;
    return sayiOku(NZ(deger), nullptr);
}

double N_TVAL(const QVariant& deger)
{
    if (deger.isNull() || !deger.isValid()) return 0;
    // Numeric types skip the text route, which would cut them to 15 significant digits.
    if (sayiTuru(deger)) return deger.toDouble();
    // True counts as -1, as in VB, so test a flag against 0 and not against 1.
    if (deger.typeId() == QMetaType::Bool) return deger.toBool() ? -1 : 0;
    double d = 0;
    return sayiOku(NZ(deger), &d) ? d : 0;
}

double N_TPARA(const QVariant& deger)
{
    return yuvarla4(N_TVAL(deger));
}

QString N_TSTR(const QVariant& deger)
{
    return SayiMi(deger) ? NZ(deger) : QString();
}

// On success the caller's variable keeps what it held, even a text; only the returned value is the
// date. On failure both are Null, so the original text is lost to the caller.
QVariant N_T(QVariant& deger)
{
    if (!deger.isNull() && deger.isValid()) {
        if (deger.typeId() == QMetaType::QDate && deger.toDate().isValid()) return deger;
        if (deger.typeId() == QMetaType::QDateTime && deger.toDateTime().isValid()) return deger;
        const QDate d = TarihOku(NZ(deger));
        if (d.isValid()) return d;
    }
    deger = QVariant();
    return QVariant();
}

double Val(const QString& metin)
{
    return vb::val(metin);
}

// For example, "7" with n = 3 and fill "0" gives "007", while "1234" gives "123". An empty fill
// text means blanks.
QString SagaDoldur(const QString& metin, int n, const QString& dolgu)
{
    if (metin.size() >= n) return metin.left(n);
    const QChar c = dolgu.isEmpty() ? QChar(u' ') : dolgu[0];
    return QString(n - metin.size(), c) + metin;
}

QString VirgulNoktaya(const QVariant& deger)
{
    QString s = degerMetni(deger);
    s.replace(u',', u'.');
    return s;
}

QString DikeyMetin(const QString& metin)
{
    QString sonuc;
    for (QChar c : Kirp(metin)) {
        sonuc += c;
        sonuc += QStringLiteral("\r\n");
    }
    return sonuc;
}

QString TirnakDuzelt(const QString& metin)
{
    QString s = metin;
    s.replace(u'\'', u'`');
    return s;
}

QString TurkceBuyukHarf(const QString& metin)
{
    return text::turkishUpper(metin);
}

QString TurkceBuyukHarf(const QVariant& deger)
{
    return text::turkishUpper(deger.isNull() ? QString() : degerMetni(deger));
}

QString TurkceKucukHarf(const QString& metin)
{
    return text::turkishLower(metin);
}

bool GecerliKarakterMi(const QString& metin, bool gevsek)
{
    static const QString turkce = QStringLiteral("ĞÜŞİÖÇ");
    const QString buyuk = TurkceBuyukHarf(metin);
    for (QChar c : buyuk) {
        const bool uygun = (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ' ||
                           c == u'.' || turkce.contains(c);
        if (uygun) continue;
        // The upper-cased character is looked up in the text as typed, so "-" passes because
        // upper-casing leaves it alone, while a small letter outside the set fails unless its
        // capital is also present.
        if (gevsek && metin.contains(c)) continue;
        return false;
    }
    return true;
}

int SayiTusu(int tus)
{
    if ((tus >= '0' && tus <= '9') || tus == ',' || tus == '.' || tus == 8) return tus;
    return 0;
}

QChar DevamsizlikKodu(QChar tus, bool tamGun)
{
    if (tus == u' ' || tus == QChar(8)) return QChar(u' ');
    const QChar yazilan = tamGun ? tus : text::turkishLower(tus);
    static const QString kodlar = QStringLiteral("EDRİGNCSFMI");
    return kodlar.contains(text::turkishUpper(yazilan)) ? yazilan : QChar();
}

}  // namespace core
