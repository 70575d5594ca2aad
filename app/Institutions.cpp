/*
 * Holds the editable rows of the institution list between loading and saving. Rows with a name are
 * copied out by kaydedilecekler, and kaydedildi writes the stored results back by position, so
 * names must not change between the two calls. KodDegisenKurumlarMesaji compares the same two
 * lists to find new rows whose code changed.
 */
#include "app/Institutions.h"

namespace app {

void KurumListesi::yukle(const QList<Kurum>& stored)
{
    rows_ = stored;
    if (rows_.isEmpty())
        rows_.append({1, QStringLiteral("1.Kurum")});
}

int KurumListesi::satiri(int kod) const
{
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_.at(i).Kurum_Kodu == kod)
            return i;
    return -1;
}

void KurumListesi::ekle()
{
    // Starting from 1 gives an empty list code 1. Codes 1, 2 and 5 give 6: a gap is not filled.
    int next = 1;
    for (const Kurum& k : rows_)
        next = std::max(next, k.Kurum_Kodu + 1);
    rows_.append({next, QString(), true});
}

QList<Kurum> KurumListesi::kaydedilecekler() const
{
    QList<Kurum> out;
    for (const Kurum& k : rows_) {
        const QString ad = k.Kurum_Adi.trimmed().left(100);
        if (!ad.isEmpty())
            out.append({k.Kurum_Kodu, ad, k.yeni, k.okunan, k.okunanAd, k.kimlik});
    }
    return out;
}

void KurumListesi::kaydedildi(const QList<Kurum>& kaydedilen)
{
    int i = 0;
    for (Kurum& k : rows_) {
        // Skips the same rows as kaydedilecekler, or the results would shift: with rows A, blank,
        // B the second result belongs to B.
        if (k.Kurum_Adi.trimmed().isEmpty())
            continue;
        if (i >= kaydedilen.size())
            break;
        const Kurum& kayitli = kaydedilen.at(i++);
        k.Kurum_Kodu = kayitli.Kurum_Kodu;
        // A name kept as another program stored it ("Hayır") shows as stored.
        k.Kurum_Adi = kayitli.Kurum_Adi;
        k.okunanAd = kayitli.Kurum_Adi;
        k.kimlik = kayitli.kimlik;
        k.yeni = false;
        k.okunan = true;
    }
}

QString KodDegisenKurumlarMesaji(const QList<Kurum>& gonderilen, const QList<Kurum>& kaydedilen)
{
    QStringList satirlar;
    for (int i = 0; i < gonderilen.size() && i < kaydedilen.size(); ++i) {
        const Kurum& g = gonderilen.at(i);
        const Kurum& k = kaydedilen.at(i);
        // Only new rows count: one sent with code 4 and stored with 6 is reported.
        if (g.yeni && g.Kurum_Kodu != k.Kurum_Kodu)
            satirlar << QStringLiteral("\"%1\" kurumu %2 koduyla değil, %3 koduyla kaydedildi.")
                            .arg(k.Kurum_Adi.trimmed())
                            .arg(g.Kurum_Kodu)
                            .arg(k.Kurum_Kodu);
    }
    if (satirlar.isEmpty())
        return {};
    return QStringLiteral("Listede önerilen kod, siz girerken başka bir yerden kaydedilen bir kuruma verilmiş.\n")
        + satirlar.join(u'\n');
}

}  // namespace app
