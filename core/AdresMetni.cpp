#include "core/AdresMetni.h"

namespace core {

namespace {

bool FormunMetni(const QString& s)
{
    const qsizetype n = s.size();
    if (n == 2 * kAdresKutusu || n == 3 * kAdresKutusu) return true;
    // Trimmed on its way (a field read so), the form's text still shows
    // the padding of a line it did not fill.
    for (qsizetype son = kAdresKutusu; son <= n; son += kAdresKutusu)
        if (s.at(son - 1).isSpace() && s.at(son - 2).isSpace()) return true;
    return false;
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
    for (qsizetype i = 0; i < saklanan.size(); i += kAdresKutusu) {
        const QString satir = saklanan.mid(i, kAdresKutusu).trimmed();
        if (!satir.isEmpty()) parcalar << satir;
    }
    return parcalar;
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
